# Start-up against a bare Qt window, both as separate processes. CTest runs one launch of each to
# check that it works; run build/tests/bench_Startup by hand for real numbers.
add_executable(bench_BareWindow ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_link_libraries(bench_BareWindow PRIVATE Qt6::Widgets)
set_target_properties(bench_BareWindow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

add_executable(bench_Startup ${CMAKE_CURRENT_LIST_DIR}/bench_Startup.cpp)
target_link_libraries(bench_Startup PRIVATE orvella_test_support orvella_services)
target_compile_definitions(bench_Startup PRIVATE
  ORVELLA_DESKTOP_EXECUTABLE="$<TARGET_FILE:orvella-desktop>"
  ORVELLA_SERVICE_DOUBLE_EXECUTABLE="$<TARGET_FILE:orvella-service-double>"
  BARE_WINDOW_EXECUTABLE="$<TARGET_FILE:bench_BareWindow>")
set_target_properties(bench_Startup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(bench_Startup orvella-desktop orvella-service-double bench_BareWindow)
add_test(NAME bench_Startup COMMAND bench_Startup --runs 1)
set_tests_properties(bench_Startup PROPERTIES LABELS Benchmarks TIMEOUT 120)

# Memory of the overview, the 10,000-row commands table and the 20,000-event timeline against a
# bare window, with the service double in a process of its own.
add_executable(bench_Memory ${CMAKE_CURRENT_LIST_DIR}/bench_Memory.cpp)
target_link_libraries(bench_Memory PRIVATE orvella_test_support orvella_screens_commands orvella_screens_timeline
  orvella_screens_overview)
target_compile_definitions(bench_Memory PRIVATE
  ORVELLA_SERVICE_DOUBLE_EXECUTABLE="$<TARGET_FILE:orvella-service-double>")
set_target_properties(bench_Memory PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(bench_Memory orvella-service-double)
add_test(NAME bench_Memory COMMAND bench_Memory)
set_tests_properties(bench_Memory PROPERTIES LABELS Benchmarks TIMEOUT 600)

# The steps of the commands screen and the timeline through their stores, one frame each.
# CTest runs them once with 2,000 rows and events; run build/tests/bench_ScreenSteps by hand for real
# numbers.
add_executable(bench_ScreenSteps ${CMAKE_CURRENT_LIST_DIR}/bench_ScreenSteps.cpp)
target_link_libraries(bench_ScreenSteps PRIVATE orvella_test_support orvella_screens_commands
  orvella_stores_timeline orvella_screens_timeline orvella_screens_timelineinspector orvella_service_double)
target_include_directories(bench_ScreenSteps PRIVATE ${CMAKE_SOURCE_DIR}/tests/Stores)
set_target_properties(bench_ScreenSteps PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME bench_ScreenSteps COMMAND bench_ScreenSteps --rows=2000 --events=2000)
set_tests_properties(bench_ScreenSteps PROPERTIES LABELS Benchmarks TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
