orvella_add_test(tst_RankingCategory SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingCategory.cpp LIBS orvella_stores_rankings LABEL Stores)
orvella_add_test(tst_RankingSelection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingSelection.cpp LIBS orvella_stores_rankings LABEL Stores)
orvella_add_test(tst_RankingStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingStore.cpp ${CMAKE_CURRENT_LIST_DIR}/RecordingGraphQLClient.h LIBS orvella_stores_rankings LABEL Stores)
