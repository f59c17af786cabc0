orvella_add_test(tst_ProjectsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ProjectsStore.cpp
  LIBS orvella_stores_projects orvella_service_double LABEL Projects BATCH stores)
