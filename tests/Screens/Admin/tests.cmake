if(TARGET orvella_service_double)
  orvella_add_test(tst_AdminScreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AdminScreens.cpp LIBS orvella_screens_admin orvella_service_double orvella_test_shell LABEL Screens BATCH screens)
endif()
