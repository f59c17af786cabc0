# Run by CPack once it has staged the package's files: adds the dependencies those files' libraries
# need (packaging/shlibdeps) to the package's Depends.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/shlibdeps ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
                OUTPUT_VARIABLE read_depends OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Reading the package's dependencies failed (packaging/shlibdeps: ${status})")
endif()
if(read_depends)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${read_depends}")
endif()
