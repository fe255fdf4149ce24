list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveOutcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovePreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileLayers.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PushButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameMove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameTile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameCoin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGamePreview.cpp
)
