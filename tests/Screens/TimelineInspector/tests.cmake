orvella_add_test(tst_InspectorTexts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_InspectorTexts.cpp
  LIBS orvella_screens_timelineinspector LABEL Screens BATCH screens)
orvella_add_test(tst_TimelineEventInspector SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TimelineEventInspector.cpp
  LIBS orvella_screens_timelineinspector LABEL Screens BATCH screens)
orvella_add_test(tst_TimelineDetailGrid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TimelineDetailGrid.cpp
  LIBS orvella_screens_timelineinspector LABEL Screens BATCH screens)
