foreach(unit CompactText OptionalText OptionalNumber TimelineCatalogue TimelineEvent TimelineText TimelineEventSummaries TimelineDetailRows ToolCall
        TimelineTurnBuilder TimelineTurnAccumulator PatchFileHeaders TimelineFilter TimelineRow TimelineTreeModel)
  orvella_add_test(tst_${unit} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${unit}.cpp ${CMAKE_CURRENT_LIST_DIR}/TimelineTestEvents.h
    LIBS orvella_stores_timeline LABEL Timeline BATCH stores)
endforeach()
orvella_add_test(tst_SessionTimelineStore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionTimelineStore.cpp
  LIBS orvella_stores_timeline orvella_service_double LABEL Timeline BATCH stores)

# One rebuild of 20,000 events, step by step. CTest runs it briefly; run
# build/tests/bench_TimelineRebuild by hand for real numbers.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_TimelineRebuild ${CMAKE_CURRENT_LIST_DIR}/bench_TimelineRebuild.cpp ${CMAKE_CURRENT_LIST_DIR}/TimelineTestEvents.h)
  target_link_libraries(bench_TimelineRebuild PRIVATE orvella_stores_timeline benchmark::benchmark)
  set_target_properties(bench_TimelineRebuild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME bench_TimelineRebuild COMMAND bench_TimelineRebuild --benchmark_min_time=0.01)
  set_tests_properties(bench_TimelineRebuild PROPERTIES LABELS Timeline)
endif()
orvella_add_test(tst_WorkerPool SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WorkerPool.cpp
  LIBS orvella_stores_timeline LABEL Timeline BATCH stores)
