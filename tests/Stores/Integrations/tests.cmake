orvella_add_test(tst_ApiTokensStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ApiTokensStore.cpp LIBS orvella_stores_integrations LABEL Stores BATCH stores)
orvella_add_test(tst_WebhookModel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WebhookModel.cpp LIBS orvella_stores_integrations LABEL Stores BATCH stores)
orvella_add_test(tst_WebhooksStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WebhooksStore.cpp LIBS orvella_stores_integrations LABEL Stores BATCH stores)
