# Stages and progression: the card-stage master.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JsMaster.cpp
)
list(APPEND GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/StageDefs.cpp)
