orvella_add_test(tst_DownloadListItem SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DownloadListItem.cpp
  LIBS orvella_stores_downloads LABEL Downloads BATCH stores)
orvella_add_test(tst_DownloadsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DownloadsStore.cpp ${CMAKE_CURRENT_LIST_DIR}/ZipBytes.h
  LIBS orvella_stores_downloads orvella_service_double LABEL Downloads BATCH stores)
orvella_add_test(tst_ExportArchive SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ExportArchive.cpp ${CMAKE_CURRENT_LIST_DIR}/ZipBytes.h
  LIBS orvella_stores_downloads LABEL Downloads BATCH stores)
