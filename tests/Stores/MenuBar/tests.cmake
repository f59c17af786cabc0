orvella_add_test(tst_MenuBarStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MenuBarStore.cpp
  LIBS orvella_stores_menubar orvella_service_double LABEL MenuBar BATCH stores)
