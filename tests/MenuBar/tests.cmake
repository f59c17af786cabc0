# Batched with the settings panes: a group of its own would hold this one test.
orvella_add_test(tst_MenuBarPanel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MenuBarPanel.cpp
  LIBS orvella_menubar orvella_service_double LABEL MenuBar BATCH settings)
orvella_add_test(tst_TrayPanelPlacement SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TrayPanelPlacement.cpp
  LIBS orvella_menubar LABEL MenuBar BATCH settings)
