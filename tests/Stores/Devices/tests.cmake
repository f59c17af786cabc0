orvella_add_test(tst_DeviceListData SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DeviceListData.cpp LIBS orvella_stores_devices LABEL Devices BATCH stores)
orvella_add_test(tst_HostsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_HostsStore.cpp LIBS orvella_stores_devices LABEL Devices BATCH stores)
orvella_add_test(tst_MobileDevicesStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MobileDevicesStore.cpp LIBS orvella_stores_devices LABEL Devices BATCH stores)
