orvella_add_test(tst_SetupAssistantView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SetupAssistantView.cpp
  LIBS orvella_screens_setupassistant orvella_test_shell LABEL Screens BATCH screens
  DEFINITIONS FAKE_DAEMON_PATH="$<TARGET_FILE:fake-daemon>" DEPENDS fake-daemon)
