# The sign-in screens, rendered offscreen.
orvella_add_test(tst_EmailSignInSheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_EmailSignInSheet.cpp
  LIBS orvella_screens_signin orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_RegulationSheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_RegulationSheet.cpp
  LIBS orvella_screens_signin orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_WelcomeView SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_WelcomeView.cpp ${CMAKE_CURRENT_LIST_DIR}/WelcomeViewMetaTypes.h
  LIBS orvella_screens_signin orvella_service_double LABEL Screens BATCH screens)
orvella_add_test(tst_SignInScreenshots SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SignInScreenshots.cpp ${CMAKE_CURRENT_LIST_DIR}/WelcomeViewMetaTypes.h
  LIBS orvella_screens_signin orvella_service_double LABEL Screens BATCH screens)
