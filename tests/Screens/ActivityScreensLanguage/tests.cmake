if(TARGET orvella_service_double)
  orvella_add_test(tst_ActivityScreensLanguage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityScreensLanguage.cpp
    LIBS orvella_app orvella_service_double orvella_test_shell LABEL Screens)
endif()
