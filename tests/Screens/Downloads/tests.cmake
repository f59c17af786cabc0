orvella_add_test(tst_DownloadsScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DownloadsScreen.cpp
  LIBS orvella_screens_downloads orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_DownloadsTableModel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DownloadsTableModel.cpp LIBS orvella_screens_downloads LABEL Screens BATCH screens)
