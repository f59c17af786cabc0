orvella_add_test(tst_CheckoutCoordinator SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CheckoutCoordinator.cpp LIBS orvella_stores_billing orvella_app_model orvella_test_shell LABEL Stores BATCH stores)
orvella_add_test(tst_BillingValues SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BillingValues.cpp LIBS orvella_stores_billing LABEL Stores BATCH stores)
orvella_add_test(tst_BillingSync SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_BillingSync.cpp LIBS orvella_stores_billing LABEL Stores BATCH stores)
