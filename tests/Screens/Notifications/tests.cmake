orvella_add_test(tst_NotificationLinks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_NotificationLinks.cpp
  LIBS orvella_screens_notifications LABEL Screens BATCH screens)
orvella_add_test(tst_NotificationsScreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_NotificationsScreen.cpp
  LIBS orvella_screens_notifications orvella_service_double orvella_test_shell LABEL Screens BATCH screens)
