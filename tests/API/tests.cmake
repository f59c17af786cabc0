orvella_add_test(tst_AnswerCheck SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AnswerCheck.cpp LIBS orvella_api LABEL API BATCH api)

# Paging, variable and invitation rules of the activity, team and ranking operations.
orvella_add_test(tst_ActivityPaging SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityPaging.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_ActivityVariables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityVariables.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_ActivityInputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityInputs.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_TeamInvitationStatus SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TeamInvitationStatus.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_ActivityFixtures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ActivityFixtures.cpp LIBS orvella_api LABEL API BATCH api)

# Fixtures of the service double against their operation documents: every selected field
# present with the schema's type, nothing unselected. The second test shows the check catching
# each kind of mismatch. ORVELLA_PYTHON3 (OrvellaMac/API) is the interpreter with graphql-core.
add_test(NAME tst_FixtureSelections
  COMMAND ${ORVELLA_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/check_fixture_selections.py ${CMAKE_SOURCE_DIR})
add_test(NAME tst_FixtureSelectionsCheck
  COMMAND ${ORVELLA_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/test_check_fixture_selections.py)
set_tests_properties(tst_FixtureSelections tst_FixtureSelectionsCheck PROPERTIES LABELS API TIMEOUT 120)
orvella_add_test(tst_OperationVariables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_OperationVariables.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_GeneratedOperation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_GeneratedOperation.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_SchemaTypes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SchemaTypes.cpp LIBS orvella_api LABEL API BATCH api)

# The generator's own tests, and every operation document validated against the schema by
# graphql-core's validator.
add_test(NAME test_graphql_codegen COMMAND ${ORVELLA_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/test_graphql_codegen.py)
file(GLOB ORVELLA_TEST_SCHEMA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/OrvellaMac/API/schema*.graphql)
file(GLOB ORVELLA_TEST_OPERATION_DOCUMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/OrvellaMac/API/Operations/*.graphql)
add_test(NAME tst_GraphQLDocumentValidation
         COMMAND ${ORVELLA_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/validate_graphql_documents.py
                 --schema ${ORVELLA_TEST_SCHEMA_FILES} --operations ${ORVELLA_TEST_OPERATION_DOCUMENTS})
set_tests_properties(test_graphql_codegen tst_GraphQLDocumentValidation PROPERTIES LABELS API)
orvella_add_test(tst_FeatureFlagInputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_FeatureFlagInputs.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_IntegrationInputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_IntegrationInputs.cpp LIBS orvella_api LABEL API BATCH api)
orvella_add_test(tst_AccountInputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AccountInputs.cpp LIBS orvella_api LABEL API BATCH api)

# Decoding a large answer through the answer check and the typed view, against parsing alone.
# CTest runs it briefly; run tests/bench_AnswerDecoding by hand for real numbers.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_AnswerDecoding ${CMAKE_CURRENT_LIST_DIR}/bench_AnswerDecoding.cpp)
  target_link_libraries(bench_AnswerDecoding PRIVATE orvella_api benchmark::benchmark)
  set_target_properties(bench_AnswerDecoding PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME bench_AnswerDecoding COMMAND bench_AnswerDecoding --benchmark_min_time=0.01)
  set_tests_properties(bench_AnswerDecoding PROPERTIES LABELS API)
endif()

# Every operation through the real GraphQL client against the service double and its fixture.
if(TARGET orvella_services AND TARGET orvella_service_double)
  orvella_add_test(tst_OperationsAgainstServiceDouble
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_OperationsAgainstServiceDouble.cpp ${CMAKE_CURRENT_LIST_DIR}/OperationChecks.h
            ${CMAKE_CURRENT_LIST_DIR}/OperationChecks0.cpp ${CMAKE_CURRENT_LIST_DIR}/OperationChecks1.cpp
            ${CMAKE_CURRENT_LIST_DIR}/OperationChecks2.cpp ${CMAKE_CURRENT_LIST_DIR}/OperationChecks3.cpp
    LIBS orvella_api orvella_services orvella_service_double LABEL API)
  target_compile_definitions(tst_OperationsAgainstServiceDouble PRIVATE
    ORVELLA_GRAPHQL_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/graphql")
endif()
