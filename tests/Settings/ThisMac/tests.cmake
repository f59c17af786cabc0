orvella_add_test(tst_ThisMacPane SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ThisMacPane.cpp
  LIBS orvella_settings orvella_test_shell LABEL Settings)
