orvella_add_test(tst_ActivityScreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityScreens.cpp ${CMAKE_CURRENT_LIST_DIR}/../Rankings/RankingScreenFixture.h
  LIBS orvella_screens_overview orvella_screens_reports orvella_screens_rankings orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_CurrentResourceRefresh SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CurrentResourceRefresh.cpp ${CMAKE_CURRENT_LIST_DIR}/../Rankings/RankingScreenFixture.h
  LIBS orvella_screens_overview orvella_screens_reports orvella_screens_rankings orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_ActivityCards SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityCards.cpp
  LIBS orvella_screens_overview LABEL Screens BATCH screens
  DEFINITIONS ORVELLA_GRAPHQL_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/graphql")
