orvella_add_test(tst_HostsLoader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_HostsLoader.cpp
  LIBS orvella_stores_hosts orvella_service_double LABEL Stores BATCH stores)
