# Fails when a test of the build tree has a name that is not plain: letters,
# digits and _ / . : - only, so no parameter's raw bytes or quotes end up in
# a name (and every name can be passed to ctest -R as it stands).
#   cmake -DBUILD_DIR=... -DCTEST=... -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(bad "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *Test +#[0-9]+: (.*)$")
    math(EXPR count "${count} + 1")
    if(NOT CMAKE_MATCH_1 MATCHES "^[A-Za-z0-9_/.:-]+$")
      string(APPEND bad "\n  ${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no tests listed")
endif()
if(bad)
  message(FATAL_ERROR "test names that are not plain:${bad}")
endif()
message(STATUS "${count} test names, all plain")
