orvella_add_test(tst_AppMenuBar SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppMenuBar.cpp LIBS orvella_app orvella_test_shell LABEL App BATCH app)
orvella_add_test(tst_FocusedCommandActions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_FocusedCommandActions.cpp LIBS orvella_app orvella_test_shell LABEL App BATCH app)
