orvella_add_test(tst_AiUsageScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AiUsageScreen.cpp
  LIBS orvella_screens_aiusage orvella_test_shell orvella_service_double LABEL Screens BATCH screens)
