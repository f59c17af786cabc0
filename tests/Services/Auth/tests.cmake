# Sign-in, the session and compliance.
orvella_add_test(tst_KeychainService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_KeychainService.cpp LIBS orvella_services LABEL Auth)
orvella_add_test(tst_WebAuthHandler SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WebAuthHandler.cpp LIBS orvella_services LABEL Auth)
orvella_add_test(tst_AuthService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AuthService.cpp
  LIBS orvella_services orvella_service_double LABEL Auth)
