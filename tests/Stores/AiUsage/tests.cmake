orvella_add_test(tst_AiUsageLoader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AiUsageLoader.cpp LIBS orvella_stores_aiusage LABEL AiUsage BATCH stores)
orvella_add_test(tst_AiUsageStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AiUsageStore.cpp LIBS orvella_stores_aiusage LABEL AiUsage BATCH stores)
orvella_add_test(tst_AiCreditsFigures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AiCreditsFigures.cpp LIBS orvella_stores_aiusage LABEL AiUsage BATCH stores)
