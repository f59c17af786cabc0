orvella_add_test(tst_PreferencesStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PreferencesStore.cpp LIBS orvella_stores_preferences LABEL Stores BATCH stores)
