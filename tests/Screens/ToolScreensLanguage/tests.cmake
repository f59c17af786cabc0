if(TARGET orvella_service_double)
  orvella_add_test(tst_ToolScreensLanguage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ToolScreensLanguage.cpp LIBS orvella_app orvella_screens_billing orvella_service_double orvella_test_shell LABEL Screens)
endif()
