orvella_add_test(tst_ThisMacPane SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ThisMacPane.cpp
  LIBS orvella_settings orvella_test_shell LABEL Settings)
target_compile_definitions(tst_ThisMacPane PRIVATE FAKE_DAEMON_PATH="$<TARGET_FILE:fake-daemon>")
add_dependencies(tst_ThisMacPane fake-daemon)
