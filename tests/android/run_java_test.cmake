# Runs one Java test class in a JVM of its own, with the JVM's standard error
# (where the native library's debug log goes) in a file that the test reads
# while it runs. On failure the end of that log is printed.
#
#   cmake -DJAVA=... -DCLASSES=... -DMAIN=... -DLOG=... -DARGS="a;b;..." -P run_java_test.cmake
get_filename_component(log_dir "${LOG}" DIRECTORY)
file(MAKE_DIRECTORY "${log_dir}")
file(REMOVE "${LOG}")
execute_process(
  COMMAND "${JAVA}" -Xrs -cp "${CLASSES}" "${MAIN}" ${ARGS}
  ERROR_FILE "${LOG}"
  RESULT_VARIABLE result
  TIMEOUT 240)
if(NOT result EQUAL 0)
  if(EXISTS "${LOG}")
    file(STRINGS "${LOG}" lines)
    list(LENGTH lines count)
    math(EXPR first "${count} - 40")
    if(first LESS 0)
      set(first 0)
    endif()
    list(SUBLIST lines ${first} 40 tail)
    list(JOIN tail "\n" tail)
    message("--- the end of the debug log (${LOG}):\n${tail}")
  endif()
  message(FATAL_ERROR "${MAIN} failed: ${result}")
endif()
