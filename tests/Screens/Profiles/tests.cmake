orvella_add_test(tst_ProfileWidgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ProfileWidgets.cpp
  LIBS orvella_screens_profiles LABEL Screens BATCH screens)
orvella_add_test(tst_ProfileScreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ProfileScreens.cpp ${CMAKE_CURRENT_LIST_DIR}/../Rankings/RankingScreenFixture.h
  LIBS orvella_screens_rankings orvella_screens_profiles orvella_service_double LABEL Screens BATCH screens)
