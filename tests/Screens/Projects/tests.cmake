orvella_add_test(tst_ProjectsScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ProjectsScreen.cpp
  LIBS orvella_screens_projects orvella_service_double LABEL Screens BATCH screens)
