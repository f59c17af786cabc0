orvella_add_test(tst_CodexUsage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodexUsage.cpp
  LIBS orvella_stores_codingagent LABEL CodingAgent BATCH stores)
orvella_add_test(tst_CodingAgentStats SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentStats.cpp
  LIBS orvella_stores_codingagent LABEL CodingAgent BATCH stores)
orvella_add_test(tst_CodingAgentStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentStore.cpp
  LIBS orvella_stores_codingagent orvella_service_double LABEL CodingAgent BATCH stores)
orvella_add_test(tst_CodingAgentTotals SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentTotals.cpp
  LIBS orvella_stores_codingagent LABEL CodingAgent BATCH stores)
orvella_add_test(tst_CodingAgentLanguages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentLanguages.cpp
  LIBS orvella_stores_codingagent LABEL CodingAgent BATCH stores)
orvella_add_test(tst_CodingAgentModels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentModels.cpp
  LIBS orvella_stores_codingagent LABEL CodingAgent BATCH stores)
