# The menu screens: the title, the save-slot screens, the settings, the ETC
# screen, the credits and the ending.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSaveDel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneEtc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneCredit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneEnding.cpp
)
# The home screen with the login bonus, the normal and card stage lists, and
# what the scrolling lists build alike.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneHome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneStgNormal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneStgJs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageListParts.cpp
)
