# scripts/run ends everything it started, whichever signal ends it.
add_test(NAME test_RunScriptSignals COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_run_signals.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(test_RunScriptSignals PROPERTIES LABELS Scripts TIMEOUT 120)
