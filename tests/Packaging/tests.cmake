# The installed tree and the Debian package, built from this build folder.
add_test(NAME test_Install COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_install.sh ${CMAKE_BINARY_DIR})
# Packaging strips every library and reads the dependencies of each (packaging/shlibdeps, on
# every core): a high cost makes a fresh build folder's CTest start it first, beside the others.
# The timeout is the check's only bound; the script says which step it was in.
set_tests_properties(test_Install PROPERTIES LABELS Packaging TIMEOUT 900 COST 10000)
add_test(NAME test_RunScript COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_run.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(test_RunScript PROPERTIES LABELS Packaging TIMEOUT 120)
