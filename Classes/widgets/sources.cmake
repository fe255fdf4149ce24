# The widget kit: layout grid, labels and buttons, nine-slice sprites, the
# scroll bar, shared screen parts, the volume panel, the menu-screen base with
# its bottom bar, the notice that saves are failing, the word that a share
# text was copied, and the hero sprite.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LayoutGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NineSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VolumePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CopiedNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Chara.cpp
)
