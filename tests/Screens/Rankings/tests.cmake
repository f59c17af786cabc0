orvella_add_test(tst_RankingFormat SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingFormat.cpp
  LIBS orvella_screens_rankings LABEL Screens BATCH screens)
orvella_add_test(tst_RankingScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingScreen.cpp ${CMAKE_CURRENT_LIST_DIR}/RankingScreenFixture.h
  LIBS orvella_screens_rankings orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_GlobalBoardCharts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_GlobalBoardCharts.cpp
  LIBS orvella_screens_rankings LABEL Screens BATCH screens)
