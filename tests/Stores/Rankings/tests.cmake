orvella_add_test(tst_RankingCategory SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingCategory.cpp ${CMAKE_CURRENT_LIST_DIR}/RankingMetaTypes.h LIBS orvella_stores_rankings LABEL Stores BATCH stores)
orvella_add_test(tst_RankingSelection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingSelection.cpp LIBS orvella_stores_rankings LABEL Stores BATCH stores)
orvella_add_test(tst_RankingStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RankingStore.cpp ${CMAKE_CURRENT_LIST_DIR}/RankingMetaTypes.h ${CMAKE_CURRENT_LIST_DIR}/RecordingGraphQLClient.h LIBS orvella_stores_rankings LABEL Stores BATCH stores)
