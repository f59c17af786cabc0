# Shared build helpers: layer libraries, precompiled headers and tests.

set(ORVELLA_PCH_CORE ${CMAKE_SOURCE_DIR}/cmake/pch_core.h)
set(ORVELLA_PCH_WIDGETS ${CMAKE_SOURCE_DIR}/cmake/pch_widgets.h)

# orvella_add_library(NAME [WIDGETS] LIBS ...)
# A static library of one layer. Only libraries marked WIDGETS may link Qt6::Widgets.
function(orvella_add_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "LIBS" ${ARGN})
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/OrvellaMac)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE ${ORVELLA_PCH_WIDGETS})
  else()
    target_precompile_headers(${name} PRIVATE ${ORVELLA_PCH_CORE})
  endif()
endfunction()

# orvella_add_test(NAME SOURCES ... LIBS ... [LABEL area])
# One Qt Test executable, registered with CTest and run on the offscreen platform.
function(orvella_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE orvella_test_support ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM orvella_test_pch)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set(label ${ARG_LABEL})
  if(NOT label)
    set(label misc)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS ${label}
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVELLA_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots;ORVELLA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
