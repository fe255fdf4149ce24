# Every library the project uses comes from a Debian package (debian-packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Xlib tells whether a window manager runs (full screen without one is ours to do).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(FREETYPE2 IMPORTED_TARGET freetype2)
pkg_check_modules(VORBISENC IMPORTED_TARGET vorbisenc vorbis ogg)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
# FindJNI looks for the JDK through JAVA_HOME; without it, take the JDK of javac.
find_package(Java QUIET COMPONENTS Development)
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND Java_JAVAC_EXECUTABLE)
  get_filename_component(_peta_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_peta_java_bin "${_peta_javac}" DIRECTORY)
  get_filename_component(JAVA_HOME "${_peta_java_bin}" DIRECTORY)
endif()
find_package(JNI QUIET)

# The Java bridge's test needs a JDK (javac, jni.h, libjvm). `make` asks for
# it with PETA_REQUIRE_JDK, since debian-packages.txt installs one; a plain
# configure without it goes on, and says so here and in the test run (the
# skipped JavaBridge.NeedsAJdk).
option(PETA_REQUIRE_JDK "Stop the configure when no JDK is found" OFF)
if(JNI_FOUND AND Java_JAVAC_EXECUTABLE AND JAVA_JVM_LIBRARY)
  message(STATUS "Summary: JDK found (${JAVA_HOME}); the Java bridge test runs")
elseif(PETA_REQUIRE_JDK)
  message(FATAL_ERROR "No JDK found (javac, jni.h, libjvm): install default-jdk-headless, "
                      "or configure without PETA_REQUIRE_JDK to skip the Java bridge test")
else()
  message(WARNING "Summary: no JDK found; the Java bridge test is skipped (install default-jdk-headless)")
endif()
if(NOT TARGET benchmark::benchmark)
  message(STATUS "Summary: google-benchmark not found; bench/ builds nothing (install libbenchmark-dev)")
endif()
