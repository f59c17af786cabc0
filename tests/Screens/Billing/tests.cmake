orvella_add_test(tst_BillingScreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BillingScreens.cpp ${CMAKE_CURRENT_LIST_DIR}/BillingShell.h
  LIBS orvella_screens_billing orvella_test_shell orvella_service_double LABEL Screens BATCH screens)
