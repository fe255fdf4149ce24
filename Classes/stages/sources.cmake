# Stages and progression: the card-stage master.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JsMaster.cpp
)
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageDefs.cpp)
# Stages and progression: the 14 stage scenes, their catalogue and the screens
# they lead to.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameStages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLinks.cpp
)
# Stages and progression: the home screen with the login bonus, the normal
# stage list, and the links to the title and the card-stage list.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LoginBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneHome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneStgNormal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeLinks.cpp
)
# Stages and progression: the card stages - their progress rules, the
# card-stage list, the card stage itself and the screens they lead to.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JsProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneStgJs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameJs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameJsResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardLinks.cpp
)
# Stages and progression: what the scrolling menu screens build alike.
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageListParts.cpp)
# Stages and progression: stages made in the map editor, played from their file.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MadeMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneGameMadeMap.cpp
)
