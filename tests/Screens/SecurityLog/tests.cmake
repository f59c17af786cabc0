if(TARGET orvella_service_double)
  orvella_add_test(tst_SecurityLogScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SecurityLogScreen.cpp LIBS orvella_screens_securitylog orvella_service_double orvella_test_shell LABEL Screens BATCH screens)
endif()
orvella_add_test(tst_SecurityLogTableModel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SecurityLogTableModel.cpp LIBS orvella_screens_securitylog LABEL Screens BATCH screens)
