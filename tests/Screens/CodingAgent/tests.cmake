orvella_add_test(tst_CodingAgentCards SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentCards.cpp ${CMAKE_CURRENT_LIST_DIR}/CodingAgentTestData.h
  LIBS orvella_screens_codingagent LABEL Screens BATCH screens)
orvella_add_test(tst_CodingAgentPage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CodingAgentPage.cpp ${CMAKE_CURRENT_LIST_DIR}/CodingAgentTestData.h
  LIBS orvella_screens_codingagent orvella_service_double LABEL Screens BATCH screens)
