orvella_add_test(tst_DevicesScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DevicesScreen.cpp
  LIBS orvella_screens_devices orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_DevicesTable SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DevicesTable.cpp
  LIBS orvella_screens_devices LABEL Screens BATCH screens)
