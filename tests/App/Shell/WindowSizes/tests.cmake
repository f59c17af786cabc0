# The windows' screens at their default and least sizes, against the service double.
if(TARGET orvella_service_double)
  orvella_add_test(tst_WindowSizeRenderings SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WindowSizeRenderings.cpp LIBS orvella_app orvella_service_double orvella_test_shell LABEL App)
endif()
