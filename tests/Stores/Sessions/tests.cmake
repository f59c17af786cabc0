orvella_add_test(tst_SessionData SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionData.cpp LIBS orvella_stores_sessions LABEL Sessions BATCH stores)
orvella_add_test(tst_SessionsQuery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionsQuery.cpp LIBS orvella_stores_sessions LABEL Sessions BATCH stores)
orvella_add_test(tst_LocalProjectPaths SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LocalProjectPaths.cpp LIBS orvella_stores_sessions LABEL Sessions BATCH stores)
orvella_add_test(tst_SessionsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionsStore.cpp
  LIBS orvella_stores_sessions orvella_service_double LABEL Sessions BATCH stores)
