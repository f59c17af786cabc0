# The test starts the tool as a child process. Batched with the services' tests: a group of its
# own would hold this one test.
orvella_add_test(tst_ServiceDouble SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServiceDouble.cpp LIBS orvella_service_double Qt6::Network
  LABEL FixtureService BATCH services
  DEFINITIONS ORVELLA_SERVICE_DOUBLE_EXECUTABLE="$<TARGET_FILE:orvella-service-double>" DEPENDS orvella-service-double)
orvella_add_test(tst_ServiceDoubleWrites SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServiceDoubleWrites.cpp LIBS orvella_service_double Qt6::Network
  LABEL FixtureService BATCH services)
