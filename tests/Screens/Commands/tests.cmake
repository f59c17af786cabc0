orvella_add_test(tst_CommandSearch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandSearch.cpp
  LIBS orvella_screens_commands LABEL Screens BATCH screens)
orvella_add_test(tst_CommandsTable SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandsTable.cpp
  LIBS orvella_screens_commands LABEL Screens BATCH screens)
orvella_add_test(tst_CommandsScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandsScreen.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandsScreenFixture.h
  LIBS orvella_screens_commands orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_CommandDetailScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CommandDetailScreen.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandsScreenFixture.h
  LIBS orvella_screens_commands orvella_service_double LABEL Screens BATCH screens)

# The table with 100,000 rows, frame by frame. CTest runs it briefly with 2,000; run
# build/tests/bench_CommandsTable by hand for real numbers.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_CommandsTable ${CMAKE_CURRENT_LIST_DIR}/bench_CommandsTable.cpp)
  target_link_libraries(bench_CommandsTable PRIVATE orvella_screens_commands benchmark::benchmark)
  set_target_properties(bench_CommandsTable PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME bench_CommandsTable COMMAND bench_CommandsTable --benchmark_min_time=0.01 --rows=2000)
  set_tests_properties(bench_CommandsTable PROPERTIES LABELS Screens ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
