orvella_add_test(tst_ThisMacPane SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ThisMacPane.cpp
  LIBS orvella_settings orvella_test_shell LABEL Settings BATCH settings
  DEFINITIONS FAKE_DAEMON_PATH="$<TARGET_FILE:fake-daemon>" DEPENDS fake-daemon)
