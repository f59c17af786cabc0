orvella_add_test(tst_ActivityStores SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityStores.cpp ${CMAKE_CURRENT_LIST_DIR}/../Rankings/RecordingGraphQLClient.h
  LIBS orvella_stores_reports orvella_stores_overview LABEL Stores BATCH stores)
