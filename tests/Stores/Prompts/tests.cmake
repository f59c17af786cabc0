orvella_add_test(tst_PromptsData SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PromptsData.cpp LIBS orvella_stores_prompts LABEL Prompts BATCH stores)
orvella_add_test(tst_PromptsStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PromptsStore.cpp
  LIBS orvella_stores_prompts orvella_service_double LABEL Prompts BATCH stores)
