# The installed tree and the Debian package, built from this build folder.
add_test(NAME test_Install COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_install.sh ${CMAKE_BINARY_DIR})
set_tests_properties(test_Install PROPERTIES LABELS Packaging TIMEOUT 600)
add_test(NAME test_RunScript COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_run.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(test_RunScript PROPERTIES LABELS Packaging TIMEOUT 120)
