# Fixtures of the service double against their operation documents: every selected field
# present with the schema's type, nothing unselected. The second test shows the check catching
# each kind of mismatch.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tst_FixtureSelections
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_fixture_selections.py ${CMAKE_SOURCE_DIR})
add_test(NAME tst_FixtureSelectionsCheck
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/test_check_fixture_selections.py)
set_tests_properties(tst_FixtureSelections tst_FixtureSelectionsCheck PROPERTIES LABELS api TIMEOUT 120)
