orvella_add_test(tst_IncomingURL SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_IncomingURL.cpp LIBS orvella_app_links LABEL App BATCH app)
orvella_add_test(tst_WebLinks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WebLinks.cpp LIBS orvella_app_links orvella_app_navigation LABEL App BATCH app)
