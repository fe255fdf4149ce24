# Runs art_gen into OUT_DIR and fails when any file it writes differs from
# the committed copy under RESOURCES_DIR (or is missing there).
# Inputs: ART_GEN, ART_DIR, RESOURCES_DIR, OUT_DIR.
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${ART_GEN}" "${ART_DIR}" "${OUT_DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "art_gen failed (${rc})")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(SORT generated)
list(LENGTH generated count)
if(count EQUAL 0)
  message(FATAL_ERROR "art_gen wrote nothing")
endif()

set(stale "")
foreach(rel IN LISTS generated)
  if(NOT EXISTS "${RESOURCES_DIR}/${rel}")
    list(APPEND stale "${rel} (not committed)")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT_DIR}/${rel}" "${RESOURCES_DIR}/${rel}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${rel}")
  endif()
endforeach()

if(stale)
  string(REPLACE ";" "\n  " listing "${stale}")
  message(FATAL_ERROR "Generated art differs from Resources/; rebuild the target regen-art and commit:\n  ${listing}")
endif()
message(STATUS "${count} generated art files match Resources/")
