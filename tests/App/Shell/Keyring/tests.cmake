# The launching view's wait for the keyring and the keychain's notices.
orvella_add_test(tst_LaunchingView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LaunchingView.cpp LIBS orvella_app LABEL App BATCH app)
orvella_add_test(tst_KeychainNoticeAlert SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_KeychainNoticeAlert.cpp LIBS orvella_app LABEL App BATCH app)
