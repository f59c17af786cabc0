orvella_add_test(tst_TeamWidgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TeamWidgets.cpp LIBS orvella_screens_teams LABEL Screens BATCH screens)
orvella_add_test(tst_TeamScreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TeamScreens.cpp
  LIBS orvella_screens_teams orvella_service_double orvella_test_shell LABEL Screens BATCH screens)
