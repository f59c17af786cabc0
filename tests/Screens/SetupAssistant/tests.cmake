orvella_add_test(tst_SetupAssistantView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SetupAssistantView.cpp
  LIBS orvella_screens_setupassistant orvella_test_shell LABEL Screens BATCH screens
  DEFINITIONS FAKE_DAEMON_PATH="$<TARGET_FILE:fake-daemon>" DEPENDS fake-daemon)
orvella_add_test(tst_SetupLogConsole SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SetupLogConsole.cpp
  LIBS orvella_screens_setupassistant LABEL Screens BATCH screens)
