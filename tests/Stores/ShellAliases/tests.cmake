orvella_add_test(tst_ShellAliasesView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ShellAliasesView.cpp
  LIBS orvella_stores_shellaliases LABEL ShellAliases BATCH stores)
orvella_add_test(tst_ShellAliasesStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ShellAliasesStore.cpp
  LIBS orvella_stores_shellaliases orvella_service_double LABEL ShellAliases BATCH stores)
