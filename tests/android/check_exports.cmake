# Fails unless the library's dynamic symbol table defines exactly the JNI
# entry points: everything else it links in must stay private to it.
#
#   cmake -DNM=... -DLIBRARY=... -P check_exports.cmake
execute_process(
  COMMAND "${NM}" -D --defined-only "${LIBRARY}"
  OUTPUT_VARIABLE table
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(names)
foreach(line ${lines})
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND names ${name})
endforeach()
list(SORT names)
if(NOT names STREQUAL "JNI_OnLoad;JNI_OnUnload")
  message(FATAL_ERROR "the library exports more than its JNI entry points: ${names}")
endif()
message("exports: ${names}")
