# peta_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [LABELS unit|integration|golden])
# Builds one GoogleTest binary and registers each of its cases with CTest.
include(GoogleTest)
function(peta_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    PETA_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    PETA_RESOURCES_DIR="${PETA_RESOURCES_DIR}")
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  # NO_PRETTY_VALUES: a parameterised case is named by its generator, or by its
  # index, never by the bytes of its parameter.
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS "${T_LABELS}")
endfunction()
