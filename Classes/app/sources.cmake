# The application: the launch sequence and lifecycle, the atlas and sound
# loaders behind store/GameApp.h, the loading scene, and the navigation
# face (widgets/Navigation.h) that builds every screen.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameAppImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameAppSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Navigation.cpp
)
