# The application: the launch sequence and lifecycle, the atlas and sound
# loaders behind store/GameApp.h, and the loading scene.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameAppImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameAppSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoading.cpp
)
