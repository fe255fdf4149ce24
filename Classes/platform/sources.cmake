# Platform services: the platform facade, the localized strings file and the
# back-key layer.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AppPlatform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayerHardKey.cpp
)

# The Java bridge of the Android build. On Linux it compiles against the JDK's
# jni.h as a library of its own, so the game and the desktop program build
# without a JDK and never link the JVM (only the bridge's test does).
if(JNI_FOUND)
  add_library(petas_platform_android STATIC
    ${CMAKE_CURRENT_LIST_DIR}/JavaBridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppPlatformAndroid.cpp
  )
  target_include_directories(petas_platform_android PUBLIC
    ${CMAKE_SOURCE_DIR}/Classes ${JNI_INCLUDE_DIRS})
  target_link_libraries(petas_platform_android PUBLIC engine_base)
endif()
