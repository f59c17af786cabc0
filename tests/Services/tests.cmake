orvella_add_test(tst_ServiceErrors SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServiceErrors.cpp LIBS orvella_services LABEL Services BATCH services)
orvella_add_test(tst_ServerErrorEnvelope SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServerErrorEnvelope.cpp LIBS orvella_services LABEL Services BATCH services)
orvella_add_test(tst_NormalizedCache SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_NormalizedCache.cpp ${CMAKE_CURRENT_LIST_DIR}/TestOperations.h LIBS orvella_services LABEL Services BATCH services)
orvella_add_test(tst_AuthInterceptor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AuthInterceptor.cpp LIBS orvella_services LABEL Services BATCH services)
# Over real loopback HTTP against the service double.
orvella_add_test(tst_NetworkService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_NetworkService.cpp ${CMAKE_CURRENT_LIST_DIR}/TestOperations.h LIBS orvella_services orvella_service_double LABEL Services BATCH services)
orvella_add_test(tst_ServerInfoClient SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServerInfoClient.cpp ${CMAKE_CURRENT_LIST_DIR}/TestOperations.h LIBS orvella_services orvella_service_double LABEL Services BATCH services)
orvella_add_test(tst_AvatarImageSession SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AvatarImageSession.cpp LIBS orvella_services LABEL Services BATCH services)
orvella_add_test(tst_CheckoutService SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CheckoutService.cpp ${CMAKE_CURRENT_LIST_DIR}/Checkout/CheckoutErrorMetaType.h LIBS orvella_services LABEL Services BATCH services)
# Against a misbehaving loopback server: redirects, trickles, floods.
orvella_add_test(tst_HttpExchange SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_HttpExchange.cpp LIBS orvella_services LABEL Services BATCH services)
orvella_add_test(tst_JsonFields SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_JsonFields.cpp LIBS orvella_services LABEL Services BATCH services)
orvella_add_test(tst_BrowserOpener SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BrowserOpener.cpp LIBS orvella_services orvella_test_support LABEL Services BATCH services)
# Downloads into a device from a loopback server that cuts short, drips or floods.
orvella_add_test(tst_FileDownload SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_FileDownload.cpp LIBS orvella_services LABEL Services BATCH services)
# Pictures from a loopback server that floods, drips or sends a picture bomb.
orvella_add_test(tst_RemoteImage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RemoteImage.cpp LIBS orvella_services LABEL Services BATCH services)
# The keychain session's key agreement and encryption.
orvella_add_test(tst_SecretServiceCipher SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SecretServiceCipher.cpp LIBS orvella_services LABEL Services BATCH services)
