orvella_add_test(tst_PromptsScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PromptsScreen.cpp
  LIBS orvella_screens_prompts orvella_service_double LABEL Screens BATCH screens)
