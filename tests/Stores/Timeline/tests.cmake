foreach(unit TimelineCatalogue TimelineEvent TimelineText TimelineEventSummaries TimelineDetailRows ToolCall
        TimelineTurnBuilder PatchFileHeaders TimelineFilter TimelineRow TimelineTreeModel)
  orvella_add_test(tst_${unit} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${unit}.cpp ${CMAKE_CURRENT_LIST_DIR}/TimelineTestEvents.h
    LIBS orvella_stores_timeline LABEL Timeline)
endforeach()
orvella_add_test(tst_SessionTimelineStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionTimelineStore.cpp
  LIBS orvella_stores_timeline orvella_service_double LABEL Timeline)
