orvella_add_test(tst_DotfilesScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DotfilesScreen.cpp
  LIBS orvella_screens_dotfiles orvella_service_double LABEL Screens BATCH screens)
