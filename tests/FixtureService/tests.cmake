orvella_add_test(tst_ServiceDouble SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ServiceDouble.cpp LIBS orvella_service_double Qt6::Network LABEL FixtureService)
# The test starts the tool as a child process.
add_dependencies(tst_ServiceDouble orvella-service-double)
target_compile_definitions(tst_ServiceDouble PRIVATE ORVELLA_SERVICE_DOUBLE_EXECUTABLE="$<TARGET_FILE:orvella-service-double>")
