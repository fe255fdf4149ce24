# The game's folders as layers, lowest first. Each folder is a library of its
# own, petas_<folder>, that may link only the folders before it in this list
# (and the engine): the build refuses an upward link as the include check
# (tests/layout) refuses an upward include.
set(PETA_GAME_LAYERS rules solve maps store platform widgets gameplay screens app)
set(PETA_LAYERS_DIR ${CMAKE_CURRENT_LIST_DIR})

# peta_check_layer_links(LAYER links...)
# Stops the configure when LAYER names a game library (petas_<folder>) that
# is not below it. Plain list work, so a script can call it too (tests/layout
# plants an upward link through it).
function(peta_check_layer_links layer)
  list(FIND PETA_GAME_LAYERS ${layer} own)
  if(own EQUAL -1)
    message(FATAL_ERROR "Classes/${layer} is no layer: give it its place in PETA_GAME_LAYERS (cmake/PetaLayers.cmake)")
  endif()
  foreach(link ${ARGN})
    if(link MATCHES "^petas_(.+)$")
      list(FIND PETA_GAME_LAYERS ${CMAKE_MATCH_1} other)
      if(NOT other EQUAL -1 AND NOT other LESS own)
        message(FATAL_ERROR "petas_${layer} links ${link}, which is not below it: "
          "a folder links only the folders before it in ${PETA_GAME_LAYERS}")
      endif()
    endif()
  endforeach()
endfunction()

# peta_game_layer(NAME folder SOURCES a.cpp ... LINKS lib ...)
# The library petas_<folder> from a folder's sources, linking LINKS (game
# layers below it and engine modules). Beside it, a link check: the same code
# linked whole into a shared object that may leave no symbol undefined, so
# code that calls into a higher folder fails the build here, not only in the
# program that happens to link everything.
function(peta_game_layer)
  cmake_parse_arguments(L "" "NAME" "SOURCES;LINKS" ${ARGN})
  peta_check_layer_links(${L_NAME} ${L_LINKS})
  add_library(petas_${L_NAME} STATIC ${L_SOURCES})
  target_include_directories(petas_${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
  target_link_libraries(petas_${L_NAME} PUBLIC ${L_LINKS})

  # The sanitizer runtimes resolve their symbols only in the program, so the
  # check is left to the plain builds.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_library(petas_${L_NAME}_linkcheck SHARED ${PETA_LAYERS_DIR}/LayerLinkCheck.cpp)
    target_link_libraries(petas_${L_NAME}_linkcheck PRIVATE
      "$<LINK_LIBRARY:WHOLE_ARCHIVE,petas_${L_NAME}>" ${L_LINKS})
    target_link_options(petas_${L_NAME}_linkcheck PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
