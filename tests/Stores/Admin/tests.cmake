orvella_add_test(tst_FeatureFlagsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_FeatureFlagsStore.cpp LIBS orvella_stores_admin LABEL Stores BATCH stores)
orvella_add_test(tst_SiteConfigurationStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SiteConfigurationStore.cpp LIBS orvella_stores_admin LABEL Stores BATCH stores)
