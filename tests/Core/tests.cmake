orvella_add_test(tst_ServiceConfiguration SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServiceConfiguration.cpp LIBS orvella_core LABEL Core)
orvella_add_test(tst_UserDefaults SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_UserDefaults.cpp LIBS orvella_core LABEL Core)
orvella_add_test(tst_Logging SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_Logging.cpp LIBS orvella_core LABEL Core)
orvella_add_test(tst_SearchFolding SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SearchFolding.cpp LIBS orvella_core LABEL Core)
