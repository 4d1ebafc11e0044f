# Run by CTest (a TEST_INCLUDE_FILES script): one entry per test function of a Qt Test program,
# named <program>.<function>, so that a failure names the function that failed. The function
# list comes from the program's -functions output, read again whenever the program is rebuilt.
#
# Set by the including file: QUORIX_QT_TEST_PROGRAM, QUORIX_QT_TEST_NAME, QUORIX_QT_TEST_LIST,
# QUORIX_QT_TEST_ENVIRONMENT (a list of NAME=value), QUORIX_QT_TEST_HOME, QUORIX_CMAKE, and
# QUORIX_QT_TEST_LAUNCHER (what each entry runs the program through).
if(NOT EXISTS "${QUORIX_QT_TEST_PROGRAM}")
  add_test(${QUORIX_QT_TEST_NAME}_NOT_BUILT ${QUORIX_QT_TEST_NAME}_NOT_BUILT)
  return()
endif()
if(NOT EXISTS "${QUORIX_QT_TEST_LIST}" OR "${QUORIX_QT_TEST_PROGRAM}" IS_NEWER_THAN "${QUORIX_QT_TEST_LIST}")
  # Listing starts the program: give it a home and runtime folder of its own.
  file(MAKE_DIRECTORY "${QUORIX_QT_TEST_HOME}/runtime")
  file(CHMOD "${QUORIX_QT_TEST_HOME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(
    COMMAND "${QUORIX_CMAKE}" -E env ${QUORIX_QT_TEST_ENVIRONMENT} "HOME=${QUORIX_QT_TEST_HOME}"
            "XDG_CONFIG_HOME=${QUORIX_QT_TEST_HOME}/config" "XDG_CACHE_HOME=${QUORIX_QT_TEST_HOME}/cache"
            "XDG_DATA_HOME=${QUORIX_QT_TEST_HOME}/data" "XDG_RUNTIME_DIR=${QUORIX_QT_TEST_HOME}/runtime"
            "${QUORIX_QT_TEST_PROGRAM}" -functions
    OUTPUT_VARIABLE functions
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(WARNING "${QUORIX_QT_TEST_PROGRAM} -functions failed (${result}): ${errors}")
    add_test(${QUORIX_QT_TEST_NAME}_NOT_LISTED ${QUORIX_QT_TEST_NAME}_NOT_LISTED)
    return()
  endif()
  file(WRITE "${QUORIX_QT_TEST_LIST}" "${functions}")
endif()
file(STRINGS "${QUORIX_QT_TEST_LIST}" lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z_0-9]*)\\(\\)$")
    set(entry "${QUORIX_QT_TEST_NAME}.${CMAKE_MATCH_1}")
    add_test("${entry}" ${QUORIX_QT_TEST_LAUNCHER} "${QUORIX_QT_TEST_PROGRAM}" "${CMAKE_MATCH_1}")
    set_tests_properties("${entry}" PROPERTIES ENVIRONMENT "${QUORIX_QT_TEST_ENVIRONMENT}" TIMEOUT 300)
  endif()
endforeach()
