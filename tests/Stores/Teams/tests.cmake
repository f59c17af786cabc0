orvella_add_test(tst_TeamModels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TeamModels.cpp LIBS orvella_stores_teams LABEL Stores BATCH stores)
orvella_add_test(tst_TeamsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TeamsStore.cpp
  LIBS orvella_stores_teams orvella_service_double LABEL Stores BATCH stores)
