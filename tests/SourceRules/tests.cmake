# Rules of the code that a compiler does not check, read from the sources themselves.
orvella_add_test(tst_CoroutineReturns SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CoroutineReturns.cpp LIBS orvella_core LABEL SourceRules
  DEFINITIONS ORVELLA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
orvella_add_test(tst_CoroutineAwaits SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_CoroutineAwaits.cpp LIBS orvella_core LABEL SourceRules
  DEFINITIONS ORVELLA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
orvella_add_test(tst_LogMacros SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LogMacros.cpp LIBS orvella_core LABEL SourceRules
  DEFINITIONS ORVELLA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
