# The state every layer shares (GameApp, g_pApp) and persistence: key-value
# stores, record arrays, save slots, conversions and
# dates.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DtAy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveSlots.cpp
)
# Progression kept in the stores: the card-stage master, the card stages'
# progress rules and the login bonus.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JsMaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginBonus.cpp
)
