# The local set-up: its runner, probes, daemon client and service, with doubles of the outside
# programs (fake-orvella and the fake login shell under tests/fixtures/local-setup, fake-daemon).
add_executable(fake-daemon ${CMAKE_CURRENT_LIST_DIR}/doubles/fake-daemon.cpp)
set_target_properties(fake-daemon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

function(orvella_add_local_setup_test name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  orvella_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/LocalSetupFixture.h ${ARG_HEADERS}
    LIBS orvella_stores_localsetup ${ARG_LIBS} LABEL Stores BATCH stores
    DEFINITIONS FAKE_DAEMON_PATH="$<TARGET_FILE:fake-daemon>" DEPENDS fake-daemon)
endfunction()

orvella_add_local_setup_test(tst_OutputLineSplitter)
orvella_add_local_setup_test(tst_LocalMachine)
orvella_add_local_setup_test(tst_ShellCommandRunner)
orvella_add_local_setup_test(tst_DaemonStatusClient)
orvella_add_local_setup_test(tst_LocalCLIProbes)
orvella_add_local_setup_test(tst_LocalSetupService HEADERS ${CMAKE_CURRENT_LIST_DIR}/ManualSetupClock.h)
orvella_add_local_setup_test(tst_LocalSetupRun HEADERS ${CMAKE_CURRENT_LIST_DIR}/ManualSetupClock.h LIBS orvella_service_double)
orvella_add_local_setup_test(tst_SetupPresentation)
