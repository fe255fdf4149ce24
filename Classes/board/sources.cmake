list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveOutcome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileLayers.cpp
)
