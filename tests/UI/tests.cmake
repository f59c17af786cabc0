# The scaffolding view kit.
foreach(unit StretchingRowsLayout BalancedGridLayout InsightsCardPair TokenizedSearchState PeriodNavigation RefreshStatus
        LoadStateView ActivationRefreshModifier RefreshCommandModifier TableSupport TableCells MacSheetForm ShareMenu ErrorAlert
        PeriodNavigator FilterControls TokenizedSearchField InspectorPane ScaffoldingScreenshots DurationBarRows Palette StatTile HairlineGround RedactedView KeyValueGrid CellAlignment SegmentButton DestructiveButton CellBackgroundDelegate ItemListLayout)
  orvella_add_test(tst_${unit} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${unit}.cpp ${CMAKE_CURRENT_LIST_DIR}/Gate.h LIBS orvella_ui LABEL UI BATCH ui)
endforeach()
orvella_add_test(tst_DetachedTaskAlert SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DetachedTaskAlert.cpp LIBS orvella_ui LABEL UI BATCH ui)
foreach(unit CardShadow BusyIndicator FirstFrameWait FirstUseWarmup LinkButton PresentationScreenshots
        ScreenHeader InspectorSplitView StoreHost LanguageFollower FirstShowLoad PagedFailureBanner Labels SheetDialog WindowActivationWatch CopyShortcut InspectorKeys TableSkeleton WhileAlive RowContextMenu CardSurface PlainScrollArea VectorTableModel MenuToolButton SetupLogConsole SetupStepRail PageSwap
        ListTable ScreenFrame ScopedConnections Layouts SaveFileDialog WrappingText DeferredTextSelection BandedPainting
        MessageWidget LineBreaks ApplicationStyle TextTint ClampedLabel)
  orvella_add_test(tst_${unit} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${unit}.cpp LIBS orvella_ui LABEL UI BATCH ui)
endforeach()
orvella_add_test(tst_FontDatabasePreload SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_FontDatabasePreload.cpp LIBS orvella_ui LABEL UI BATCH ui)
orvella_add_test(tst_TableTabNavigation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TableTabNavigation.cpp LIBS orvella_ui LABEL UI BATCH ui)
orvella_add_test(tst_LinkFailureAlert SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_LinkFailureAlert.cpp LIBS orvella_ui LABEL UI BATCH ui)
orvella_add_test(tst_SegmentedPicker SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_SegmentedPicker.cpp LIBS orvella_ui LABEL UI BATCH ui)
orvella_add_test(tst_KitLanguageChange SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_KitLanguageChange.cpp LIBS orvella_ui LABEL UI BATCH ui)
orvella_add_test(tst_TextTranslation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_TextTranslation.cpp
                 LIBS orvella_ui orvella_stores_billing orvella_stores_codingagent orvella_stores_localsetup
                      orvella_stores_profiles orvella_stores_shellaliases LABEL UI BATCH ui)
orvella_add_test(tst_DashboardLoadState SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_DashboardLoadState.cpp LIBS orvella_ui LABEL UI BATCH ui)
