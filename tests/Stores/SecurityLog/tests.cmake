orvella_add_test(tst_AuditLogEntry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AuditLogEntry.cpp LIBS orvella_stores_securitylog LABEL Stores BATCH stores)
orvella_add_test(tst_SecurityLogStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SecurityLogStore.cpp LIBS orvella_stores_securitylog LABEL Stores BATCH stores)
