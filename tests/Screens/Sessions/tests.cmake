orvella_add_test(tst_SessionsScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionsScreen.cpp
  LIBS orvella_screens_sessions orvella_service_double LABEL Screens BATCH screens)
