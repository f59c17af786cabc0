# Sign-in, the session and compliance.
orvella_add_test(tst_KeychainService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_KeychainService.cpp LIBS orvella_services LABEL Auth BATCH services)
orvella_add_test(tst_WebAuthHandler SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WebAuthHandler.cpp LIBS orvella_services LABEL Auth BATCH services)
orvella_add_test(tst_AuthService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AuthService.cpp
  LIBS orvella_services orvella_service_double LABEL Auth BATCH services)
orvella_add_test(tst_PasskeyService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PasskeyService.cpp
  LIBS orvella_services orvella_service_double LABEL Auth BATCH services)
orvella_add_test(tst_BeaconService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BeaconService.cpp
  LIBS orvella_services orvella_service_double LABEL Auth BATCH services)
