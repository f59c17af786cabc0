orvella_add_test(tst_BrowserOpener SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BrowserOpener.cpp LIBS orvella_app_model orvella_test_shell LABEL App)
orvella_add_test(tst_IncomingURL SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_IncomingURL.cpp LIBS orvella_app_model LABEL App)
orvella_add_test(tst_WebLinks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WebLinks.cpp LIBS orvella_app_model LABEL App)
orvella_add_test(tst_DesktopLinkLauncher SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DesktopLinkLauncher.cpp LIBS orvella_app_model LABEL App)
