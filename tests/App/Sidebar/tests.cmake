orvella_add_test(tst_SidebarStatusRow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SidebarStatusRow.cpp LIBS orvella_app orvella_test_shell LABEL App BATCH app)
orvella_add_test(tst_SidebarView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SidebarView.cpp LIBS orvella_app orvella_test_shell LABEL App BATCH app)
