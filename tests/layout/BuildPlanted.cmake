# Configures and builds tests/layout/planted in BINARY with PLANT_CALL and
# PLANT_LINK as given; fails as that configure or build fails, with its output.
#   cmake -DSOURCE=... -DBINARY=... -DCMAKE_DIR=... -DPLANT_CALL=ON|OFF -DPLANT_LINK=ON|OFF -P BuildPlanted.cmake
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DPETA_CMAKE_DIR=${CMAKE_DIR}
          -DPLANT_CALL=${PLANT_CALL} -DPLANT_LINK=${PLANT_LINK}
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY}
  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "build failed:\n${out}")
endif()
message(STATUS "built")
