orvella_add_test(tst_MacNavigator SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MacNavigator.cpp LIBS orvella_test_shell LABEL App BATCH app)
orvella_add_test(tst_MacRoute SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MacRoute.cpp LIBS orvella_app_navigation LABEL App BATCH app)
orvella_add_test(tst_MacRouter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MacRouter.cpp LIBS orvella_app_navigation LABEL App BATCH app)
orvella_add_test(tst_SidebarCollapsedSections SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SidebarCollapsedSections.cpp LIBS orvella_app_navigation LABEL App BATCH app)
