orvella_add_test(tst_DotfilesStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DotfilesStore.cpp
  LIBS orvella_stores_dotfiles orvella_service_double LABEL Dotfiles BATCH stores)
