# The passkey sheet over a software security key: adding a passkey in the Account pane and
# signing in with it on the welcome screen, against the service double.
if(TARGET orvella_test_security_key)
  orvella_add_test(tst_PasskeySheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PasskeySheet.cpp
    LIBS orvella_settings orvella_screens_signin orvella_service_double orvella_test_shell orvella_test_security_key LABEL UI)
endif()
