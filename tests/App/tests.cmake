orvella_add_test(tst_IncomingURL SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_IncomingURL.cpp LIBS orvella_app_model LABEL App)
orvella_add_test(tst_MacRouter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MacRouter.cpp LIBS orvella_app_model LABEL App)
orvella_add_test(tst_MacRoute SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MacRoute.cpp LIBS orvella_app_model LABEL App)
