# The gameplay scene: where cells sit on screen, the pad, and SceneGame's
# sections (set-up, HUD, moves, tiles, holding, coins, results).
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArcGeometry.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PushButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameMove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameTile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameCoin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenePause.cpp
)
# The 14 stage scenes and their catalogue, and the card stage with its result.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameStages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameJs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameJsResult.cpp
)
