orvella_add_test(tst_SessionTimelineView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionTimelineView.cpp
  LIBS orvella_screens_timeline orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_TimelineSkeleton SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TimelineSkeleton.cpp
  LIBS orvella_screens_timeline LABEL Screens BATCH screens)
orvella_add_test(tst_TimelineTone SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TimelineTone.cpp
  LIBS orvella_screens_timeline LABEL Screens BATCH screens)
# The tab over 20,000 events, step by step with the repaint. CTest runs it briefly; run
# build/tests/bench_TimelineView --benchmark_min_time=1 by hand for real numbers.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_TimelineView ${CMAKE_CURRENT_LIST_DIR}/bench_TimelineView.cpp)
  target_link_libraries(bench_TimelineView PRIVATE orvella_test_support orvella_screens_timeline orvella_service_double
    benchmark::benchmark)
  set_target_properties(bench_TimelineView PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME bench_TimelineView COMMAND bench_TimelineView --benchmark_min_time=0.01)
  set_tests_properties(bench_TimelineView PROPERTIES LABELS Screens TIMEOUT 600 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
