# Start-up against a bare Qt window, both as separate processes. CTest runs one launch of each to
# check that it works; run build/tests/bench_Startup by hand for real numbers.
add_executable(bench_BareWindow ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_link_libraries(bench_BareWindow PRIVATE Qt6::Widgets)
set_target_properties(bench_BareWindow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# Launching the real binary against the service double in a private home, signed out or in.
add_library(orvella_bench_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LaunchEnvironment.cpp ${CMAKE_CURRENT_LIST_DIR}/LaunchEnvironment.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivateKeyring.cpp ${CMAKE_CURRENT_LIST_DIR}/PrivateKeyring.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivateXServer.cpp ${CMAKE_CURRENT_LIST_DIR}/PrivateXServer.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowMapWatch.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowMapWatch.h)
target_include_directories(orvella_bench_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(orvella_bench_support PUBLIC Qt6::Core PRIVATE orvella_test_support orvella_services orvella_service_double
  PkgConfig::XCB)

add_executable(bench_Startup ${CMAKE_CURRENT_LIST_DIR}/bench_Startup.cpp)
target_link_libraries(bench_Startup PRIVATE orvella_bench_support)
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
target_link_libraries(bench_Memory PRIVATE orvella_bench_support orvella_test_support orvella_screens_commands orvella_screens_timeline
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
target_link_libraries(bench_ScreenSteps PRIVATE orvella_test_support orvella_screens_commands orvella_app_menus
  orvella_stores_timeline orvella_screens_timeline orvella_screens_timelineinspector orvella_service_double)
target_include_directories(bench_ScreenSteps PRIVATE ${CMAKE_SOURCE_DIR}/tests/Stores)
set_target_properties(bench_ScreenSteps PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME bench_ScreenSteps COMMAND bench_ScreenSteps --rows=2000 --events=2000)
set_tests_properties(bench_ScreenSteps PROPERTIES LABELS Benchmarks TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Peak memory of the real binary playing the scenario (overview, every command, a long session's
# timeline in its own window) against the bare window. The driver is a Qt generic plugin that the
# benchmark loads into the application through QT_QPA_GENERIC_PLUGINS; nothing of it is installed.
# CTest runs a quick mode; run build-release/tests/bench_AppMemory by hand for real numbers.
add_library(orvella_memory_driver MODULE
  ${CMAKE_CURRENT_LIST_DIR}/AppMemoryDriverPlugin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppMemoryDriver.cpp ${CMAKE_CURRENT_LIST_DIR}/AppMemoryDriver.h)
target_link_libraries(orvella_memory_driver PRIVATE Qt6::Widgets Qt6::Network)
set_target_properties(orvella_memory_driver PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/plugins/generic)

add_executable(bench_AppMemory ${CMAKE_CURRENT_LIST_DIR}/bench_AppMemory.cpp)
target_link_libraries(bench_AppMemory PRIVATE orvella_bench_support)
target_compile_definitions(bench_AppMemory PRIVATE
  ORVELLA_DESKTOP_EXECUTABLE="$<TARGET_FILE:orvella-desktop>"
  ORVELLA_SERVICE_DOUBLE_EXECUTABLE="$<TARGET_FILE:orvella-service-double>"
  BARE_WINDOW_EXECUTABLE="$<TARGET_FILE:bench_BareWindow>"
  MEMORY_DRIVER_PLUGIN_PATH="${CMAKE_BINARY_DIR}/tests/plugins")
set_target_properties(bench_AppMemory PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(bench_AppMemory orvella-desktop orvella-service-double bench_BareWindow orvella_memory_driver)
add_test(NAME bench_AppMemory COMMAND bench_AppMemory --quick)
set_tests_properties(bench_AppMemory PROPERTIES LABELS Benchmarks TIMEOUT 300)
# The memory goal on the whole scenario, in a Release build (scripts/test --release): the
# application's peak at most 2.5 times the bare window's, median of three runs.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ORVELLA_SANITIZE)
  add_test(NAME bench_AppMemoryGoal COMMAND bench_AppMemory --max-ratio 2.5)
  set_tests_properties(bench_AppMemoryGoal PROPERTIES LABELS Benchmarks TIMEOUT 1800 RUN_SERIAL TRUE)
endif()
