orvella_add_test(tst_CommandRecords SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandRecords.cpp
  LIBS orvella_stores_commands LABEL Stores BATCH stores)
orvella_add_test(tst_CommandOriginPool SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandOriginPool.cpp
  LIBS orvella_stores_commands LABEL Stores BATCH stores)
orvella_add_test(tst_CommandsQuery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandsQuery.cpp
  LIBS orvella_stores_commands LABEL Stores BATCH stores)
orvella_add_test(tst_CommandsLoader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandsLoader.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandsServiceFixture.h
  LIBS orvella_stores_commands orvella_service_double LABEL Stores BATCH stores)
orvella_add_test(tst_CommandsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandsStore.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandsServiceFixture.h
  LIBS orvella_stores_commands orvella_service_double LABEL Stores BATCH stores)
orvella_add_test(tst_CommandDetailStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandDetailStore.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandsServiceFixture.h
  LIBS orvella_stores_commands orvella_service_double LABEL Stores BATCH stores)
