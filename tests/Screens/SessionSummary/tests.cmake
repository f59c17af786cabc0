orvella_add_test(tst_SessionSummaryText SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionSummaryText.cpp
  LIBS orvella_screens_sessionsummary LABEL Screens BATCH screens)
orvella_add_test(tst_InlineMarkdown SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_InlineMarkdown.cpp
  LIBS orvella_screens_sessionsummary LABEL Screens BATCH screens)
orvella_add_test(tst_SessionSummaryCards SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionSummaryCards.cpp
  LIBS orvella_screens_sessionsummary LABEL Screens BATCH screens)
orvella_add_test(tst_ShareableSessionImage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ShareableSessionImage.cpp
  LIBS orvella_screens_sessionsummary orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_SessionSummaryParts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionSummaryParts.cpp
  LIBS orvella_screens_sessionsummary orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_SessionWorkspaceSizes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SessionWorkspaceSizes.cpp
  LIBS orvella_screens_sessionsummary orvella_app orvella_service_double LABEL Screens BATCH screens)
