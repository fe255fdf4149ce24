# The gameplay scene: where cells sit on screen, marks drawn on cells, the pad, and SceneGame's
# sections (set-up, HUD, moves, tiles, holding, coins, results, the move
# preview, the hint) and the pad's one way in.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArcGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardMarks.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PushButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameMove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameTile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameCoin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGamePreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HintSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenePause.cpp
)
# The stage scenes and their catalogue, the card stage with its result, and a
# stage played straight from a map made in the editor.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameStages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameJs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameJsResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameMadeMap.cpp
)
