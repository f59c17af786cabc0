orvella_add_test(tst_LoadableResource SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LoadableResource.cpp LIBS orvella_stores LABEL Stores)
