# Platform stand-ins: the single-instance link handoff and the Secret Service keychain.
orvella_add_test(tst_LinkReceiver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LinkReceiver.cpp LIBS orvella_platform LABEL Platform BATCH platform
  DEFINITIONS ORVELLA_DESKTOP_EXECUTABLE="$<TARGET_FILE:orvella-desktop>" DEPENDS orvella-desktop)

# Runs inside a private D-Bus session with gnome-keyring, through the wrapper script.
add_executable(tst_SecretServiceKeychain ${CMAKE_CURRENT_LIST_DIR}/tst_SecretServiceKeychain.cpp)
target_link_libraries(tst_SecretServiceKeychain PRIVATE orvella_test_support orvella_services)
target_precompile_headers(tst_SecretServiceKeychain REUSE_FROM orvella_pch_test)
set_target_properties(tst_SecretServiceKeychain PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME tst_SecretServiceKeychain
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-with-secret-service.sh $<TARGET_FILE:tst_SecretServiceKeychain>)
set_tests_properties(tst_SecretServiceKeychain PROPERTIES LABELS Platform SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# Unbatched: its own main() points D-Bus at a missing bus before the application object exists.
orvella_add_test(tst_KeychainWithoutSecretService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_KeychainWithoutSecretService.cpp
  LIBS orvella_services LABEL Platform)
# Again on a session bus where no Secret Service owns a name.
add_test(NAME tst_KeychainWithoutSecretService_onBus
  COMMAND dbus-run-session --config-file=${CMAKE_CURRENT_LIST_DIR}/bus-without-services.conf -- $<TARGET_FILE:tst_KeychainWithoutSecretService>)
set_tests_properties(tst_KeychainWithoutSecretService_onBus PROPERTIES LABELS Platform SKIP_RETURN_CODE 77 TIMEOUT 60
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVELLA_TEST_KEEP_SESSION_BUS=1")
# Against a Secret Service that misbehaves on request, on a private bus where nothing else runs.
orvella_add_test(tst_SecretServiceBackend SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SecretServiceBackend.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/FakeSecretService.cpp ${CMAKE_SOURCE_DIR}/tests/support/FakeSecretService.h
  LIBS orvella_services Qt6::DBus LABEL Platform PRIVATE_BUS)
set_tests_properties(tst_SecretServiceBackend PROPERTIES TIMEOUT 120)
orvella_add_test(tst_DesktopApplicationBus SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DesktopApplicationBus.cpp LIBS orvella_platform LABEL Platform BATCH platform
  PRIVATE_BUS)
orvella_add_test(tst_DesktopLinkLauncher SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DesktopLinkLauncher.cpp LIBS orvella_platform LABEL Platform BATCH platform)
orvella_add_test(tst_SaveFolder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SaveFolder.cpp LIBS orvella_platform LABEL Platform BATCH platform)
orvella_add_test(tst_RelyingPartyScope SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RelyingPartyScope.cpp LIBS orvella_platform LABEL Platform BATCH platform)
# The libfido2 authenticator against the software security key and the service double.
if(TARGET orvella_test_security_key)
  orvella_add_test(tst_SecurityKeyAuthenticator SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SecurityKeyAuthenticator.cpp
    LIBS orvella_services orvella_test_security_key LABEL Platform)
endif()
