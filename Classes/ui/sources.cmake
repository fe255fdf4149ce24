list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LayoutGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NineSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollBar.cpp
)
# Menus and UI: the menu-screen base with its bottom bar, the ETC screen, the
# credits and the ending.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneEtc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneCredit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneEnding.cpp
)
# The title, the save-failure notice, the save-slot screens and the settings
# and pause popups.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ScreenParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveDel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VolumePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenePause.cpp
)
