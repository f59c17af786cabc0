orvella_add_test(tst_PublicProfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PublicProfile.cpp ${CMAKE_CURRENT_LIST_DIR}/../Rankings/RecordingGraphQLClient.h LIBS orvella_stores_profiles LABEL Stores BATCH stores)
orvella_add_test(tst_EmbedBadge SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_EmbedBadge.cpp LIBS orvella_stores_profiles LABEL Stores BATCH stores)
orvella_add_test(tst_BadgesStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BadgesStore.cpp ${CMAKE_CURRENT_LIST_DIR}/../Rankings/RecordingGraphQLClient.h LIBS orvella_stores_profiles LABEL Stores BATCH stores)
