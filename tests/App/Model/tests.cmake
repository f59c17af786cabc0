orvella_add_test(tst_AppStartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AppStartup.cpp LIBS orvella_app_model orvella_test_shell LABEL App BATCH app)
orvella_add_test(tst_MacAppModel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MacAppModel.cpp LIBS orvella_app_model orvella_test_shell LABEL App BATCH app)
