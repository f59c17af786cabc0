orvella_add_test(tst_Formatters SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_Formatters.cpp LIBS orvella_ui LABEL UI)
