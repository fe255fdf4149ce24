# The application shell (GameShell: the launch sequence and lifecycle, the
# atlas loader and the sound manager), the loading scene, and the screens'
# registration with navigation (widgets/Navigation.h).
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameShell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameShellImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameShellSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenFactories.cpp
)
