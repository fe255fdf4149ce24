# The web build's libraries: built with emscripten from the Debian source
# packages into PETA_WEB_PREFIX by web/deps/Makefile. They stand in for the
# same targets the desktop build finds through pkg-config, so every library
# of the game links them unchanged. Libraries are named by their full paths:
# a bare -lSDL2_mixer would turn into one of emscripten's own ports.
set(PETA_WEB_PREFIX "" CACHE PATH "Where web/deps/Makefile installed the web build's libraries")
if(NOT EXISTS "${PETA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in '${PETA_WEB_PREFIX}': build them with `make web`")
endif()

function(peta_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(paths)
  foreach(name IN LISTS ARGN)
    set(path "${PETA_WEB_PREFIX}/lib/lib${name}.a")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "Missing ${path}: rebuild the web libraries with `make web`")
    endif()
    list(APPEND paths "${path}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${PETA_WEB_PREFIX}/include;${PETA_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${paths}")
endfunction()

peta_web_library(ZLIB::ZLIB z)
peta_web_library(pugixml::pugixml pugixml)
peta_web_library(PkgConfig::SQLITE3 sqlite3)
peta_web_library(PkgConfig::SDL2 SDL2)
peta_web_library(PkgConfig::SDL2_IMAGE SDL2_image png16 z)
peta_web_library(PkgConfig::SDL2_MIXER SDL2_mixer vorbisfile vorbis ogg)
# No threads and no X on the web: the targets exist so the libraries that
# name them link as they are.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::X11 INTERFACE IMPORTED GLOBAL)
