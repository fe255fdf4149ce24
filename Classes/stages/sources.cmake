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
  ${CMAKE_CURRENT_LIST_DIR}/ScenePlaceholder.cpp
)
