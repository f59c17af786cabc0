# The scaffolding kit: load states, sheets, refresh, tables, dashboards, inspectors, filters, search.
target_sources(orvella_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivationRefreshModifier.cpp ${CMAKE_CURRENT_LIST_DIR}/ActivationRefreshModifier.h
  ${CMAKE_CURRENT_LIST_DIR}/AlgorithmLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/AlgorithmLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/ItemListLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/ItemListLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/BalancedGridLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/BalancedGridLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/BusyIndicator.cpp ${CMAKE_CURRENT_LIST_DIR}/BusyIndicator.h
  ${CMAKE_CURRENT_LIST_DIR}/CardShadow.cpp ${CMAKE_CURRENT_LIST_DIR}/CardShadow.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkButton.cpp ${CMAKE_CURRENT_LIST_DIR}/LinkButton.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuToolButton.cpp ${CMAKE_CURRENT_LIST_DIR}/MenuToolButton.h
  ${CMAKE_CURRENT_LIST_DIR}/CardSurface.cpp ${CMAKE_CURRENT_LIST_DIR}/CardSurface.h
  ${CMAKE_CURRENT_LIST_DIR}/BandedPainting.cpp ${CMAKE_CURRENT_LIST_DIR}/BandedPainting.h
  ${CMAKE_CURRENT_LIST_DIR}/CommandShortcuts.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandShortcuts.h
  ${CMAKE_CURRENT_LIST_DIR}/ContentUnavailableView.cpp ${CMAKE_CURRENT_LIST_DIR}/ContentUnavailableView.h
  ${CMAKE_CURRENT_LIST_DIR}/DetachedTask.cpp ${CMAKE_CURRENT_LIST_DIR}/DetachedTask.h
  ${CMAKE_CURRENT_LIST_DIR}/DurationBarRows.cpp ${CMAKE_CURRENT_LIST_DIR}/DurationBarRows.h
  ${CMAKE_CURRENT_LIST_DIR}/FirstFrameWait.cpp ${CMAKE_CURRENT_LIST_DIR}/FirstFrameWait.h
  ${CMAKE_CURRENT_LIST_DIR}/DestructiveConfirmation.cpp ${CMAKE_CURRENT_LIST_DIR}/DestructiveConfirmation.h
  ${CMAKE_CURRENT_LIST_DIR}/DestructiveButton.cpp ${CMAKE_CURRENT_LIST_DIR}/DestructiveButton.h
  ${CMAKE_CURRENT_LIST_DIR}/SegmentButton.cpp ${CMAKE_CURRENT_LIST_DIR}/SegmentButton.h
  ${CMAKE_CURRENT_LIST_DIR}/SegmentedPicker.cpp ${CMAKE_CURRENT_LIST_DIR}/SegmentedPicker.h
  ${CMAKE_CURRENT_LIST_DIR}/ClampedLabel.cpp ${CMAKE_CURRENT_LIST_DIR}/ClampedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarOverflow.cpp ${CMAKE_CURRENT_LIST_DIR}/ToolbarOverflow.h
  ${CMAKE_CURRENT_LIST_DIR}/EmptyStateView.cpp ${CMAKE_CURRENT_LIST_DIR}/EmptyStateView.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorAlert.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorAlert.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkFailureAlert.cpp ${CMAKE_CURRENT_LIST_DIR}/LinkFailureAlert.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorBanner.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorBanner.h
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationStyle.cpp ${CMAKE_CURRENT_LIST_DIR}/ApplicationStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/MessageWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRegistration.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorStateView.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorStateView.h
  ${CMAKE_CURRENT_LIST_DIR}/FocusedValues.cpp ${CMAKE_CURRENT_LIST_DIR}/FocusedValues.h
  ${CMAKE_CURRENT_LIST_DIR}/SidebarControl.h
  ${CMAKE_CURRENT_LIST_DIR}/InsightsCardPair.cpp ${CMAKE_CURRENT_LIST_DIR}/InsightsCardPair.h
  ${CMAKE_CURRENT_LIST_DIR}/LayoutAlgorithm.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadingPlaceholder.cpp ${CMAKE_CURRENT_LIST_DIR}/LoadingPlaceholder.h
  ${CMAKE_CURRENT_LIST_DIR}/TableSkeleton.cpp ${CMAKE_CURRENT_LIST_DIR}/TableSkeleton.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadStateView.cpp ${CMAKE_CURRENT_LIST_DIR}/LoadStateView.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardLoadState.cpp ${CMAKE_CURRENT_LIST_DIR}/DashboardLoadState.h
  ${CMAKE_CURRENT_LIST_DIR}/Palette.cpp ${CMAKE_CURRENT_LIST_DIR}/Palette.h
  ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigation.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigation.h
  ${CMAKE_CURRENT_LIST_DIR}/PresentedError.cpp ${CMAKE_CURRENT_LIST_DIR}/PresentedError.h
  ${CMAKE_CURRENT_LIST_DIR}/RedactedView.cpp ${CMAKE_CURRENT_LIST_DIR}/RedactedView.h
  ${CMAKE_CURRENT_LIST_DIR}/RefreshCommandModifier.cpp ${CMAKE_CURRENT_LIST_DIR}/RefreshCommandModifier.h
  ${CMAKE_CURRENT_LIST_DIR}/RefreshStatus.cpp ${CMAKE_CURRENT_LIST_DIR}/RefreshStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/TableTabNavigation.cpp ${CMAKE_CURRENT_LIST_DIR}/TableTabNavigation.h
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarTabOrder.cpp ${CMAKE_CURRENT_LIST_DIR}/ToolbarTabOrder.h
  ${CMAKE_CURRENT_LIST_DIR}/StretchingRowsLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/StretchingRowsLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/TableSupport.cpp ${CMAKE_CURRENT_LIST_DIR}/TableSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/ListTable.cpp ${CMAKE_CURRENT_LIST_DIR}/ListTable.h
  ${CMAKE_CURRENT_LIST_DIR}/ScopedConnections.cpp ${CMAKE_CURRENT_LIST_DIR}/ScopedConnections.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusBadge.cpp ${CMAKE_CURRENT_LIST_DIR}/StatusBadge.h
  ${CMAKE_CURRENT_LIST_DIR}/StyledCellDelegate.cpp ${CMAKE_CURRENT_LIST_DIR}/StyledCellDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/TableCellDelegate.cpp ${CMAKE_CURRENT_LIST_DIR}/TableCellDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/TableCells.cpp ${CMAKE_CURRENT_LIST_DIR}/TableCells.h
  ${CMAKE_CURRENT_LIST_DIR}/CurrentResourceRefresh.cpp ${CMAKE_CURRENT_LIST_DIR}/CurrentResourceRefresh.h
  ${CMAKE_CURRENT_LIST_DIR}/FlowLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/FlowLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/PlainToolTip.h
  ${CMAKE_CURRENT_LIST_DIR}/ListScreenContext.h
  ${CMAKE_CURRENT_LIST_DIR}/ListScreenFrame.cpp ${CMAKE_CURRENT_LIST_DIR}/ListScreenFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/ListScreenContent.cpp ${CMAKE_CURRENT_LIST_DIR}/ListScreenContent.h
  ${CMAKE_CURRENT_LIST_DIR}/AccountStoreMaker.h
  ${CMAKE_CURRENT_LIST_DIR}/WhileAlive.h
  ${CMAKE_CURRENT_LIST_DIR}/RankCell.cpp ${CMAKE_CURRENT_LIST_DIR}/RankCell.h
  ${CMAKE_CURRENT_LIST_DIR}/CellBackgroundDelegate.cpp ${CMAKE_CURRENT_LIST_DIR}/CellBackgroundDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/CellAlignment.cpp ${CMAKE_CURRENT_LIST_DIR}/CellAlignment.h
  ${CMAKE_CURRENT_LIST_DIR}/MacSheetForm.cpp ${CMAKE_CURRENT_LIST_DIR}/MacSheetForm.h
  ${CMAKE_CURRENT_LIST_DIR}/SheetDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/SheetDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/ShareMenu.cpp ${CMAKE_CURRENT_LIST_DIR}/ShareMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/ChevronLinkButton.cpp ${CMAKE_CURRENT_LIST_DIR}/ChevronLinkButton.h
  ${CMAKE_CURRENT_LIST_DIR}/ChoiceChips.cpp ${CMAKE_CURRENT_LIST_DIR}/ChoiceChips.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardCard.cpp ${CMAKE_CURRENT_LIST_DIR}/DashboardCard.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardScroll.cpp ${CMAKE_CURRENT_LIST_DIR}/DashboardScroll.h
  ${CMAKE_CURRENT_LIST_DIR}/FilterMenu.cpp ${CMAKE_CURRENT_LIST_DIR}/FilterMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/FormActionRow.cpp ${CMAKE_CURRENT_LIST_DIR}/FormActionRow.h
  ${CMAKE_CURRENT_LIST_DIR}/HairlineGround.cpp ${CMAKE_CURRENT_LIST_DIR}/HairlineGround.h
  ${CMAKE_CURRENT_LIST_DIR}/HairlineStatGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/HairlineStatGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorPane.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorPane.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorPlaceholder.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorPlaceholder.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorToggle.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorToggle.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorSplitView.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorSplitView.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorKeys.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorKeys.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenHeader.cpp ${CMAKE_CURRENT_LIST_DIR}/ScreenHeader.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageFollower.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageFollower.h
  ${CMAKE_CURRENT_LIST_DIR}/PageSwap.cpp ${CMAKE_CURRENT_LIST_DIR}/PageSwap.h
  ${CMAKE_CURRENT_LIST_DIR}/FirstShowLoad.cpp ${CMAKE_CURRENT_LIST_DIR}/FirstShowLoad.h
  ${CMAKE_CURRENT_LIST_DIR}/PagedFailureBanner.cpp ${CMAKE_CURRENT_LIST_DIR}/PagedFailureBanner.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowActivationWatch.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowActivationWatch.h
  ${CMAKE_CURRENT_LIST_DIR}/CopyShortcut.cpp ${CMAKE_CURRENT_LIST_DIR}/CopyShortcut.h
  ${CMAKE_CURRENT_LIST_DIR}/RowContextMenu.cpp ${CMAKE_CURRENT_LIST_DIR}/RowContextMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/PlainScrollArea.cpp ${CMAKE_CURRENT_LIST_DIR}/PlainScrollArea.h
  ${CMAKE_CURRENT_LIST_DIR}/StoreHost.cpp ${CMAKE_CURRENT_LIST_DIR}/StoreHost.h
  ${CMAKE_CURRENT_LIST_DIR}/ViewStateTransplant.cpp ${CMAKE_CURRENT_LIST_DIR}/ViewStateTransplant.h
  ${CMAKE_CURRENT_LIST_DIR}/VectorTableModel.cpp ${CMAKE_CURRENT_LIST_DIR}/VectorTableModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ClockedTableModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Labels.cpp ${CMAKE_CURRENT_LIST_DIR}/Labels.h
  ${CMAKE_CURRENT_LIST_DIR}/DeferredTextSelection.cpp ${CMAKE_CURRENT_LIST_DIR}/DeferredTextSelection.h
  ${CMAKE_CURRENT_LIST_DIR}/Layouts.cpp ${CMAKE_CURRENT_LIST_DIR}/Layouts.h
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/SaveFileDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/KeyValueGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/WrappingText.cpp ${CMAKE_CURRENT_LIST_DIR}/WrappingText.h
  ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigator.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigator.h
  ${CMAKE_CURRENT_LIST_DIR}/StatGridCard.cpp ${CMAKE_CURRENT_LIST_DIR}/StatGridCard.h
  ${CMAKE_CURRENT_LIST_DIR}/StatTile.cpp ${CMAKE_CURRENT_LIST_DIR}/StatTile.h
  ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchField.cpp ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchField.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolIcon.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolIcon.h
  ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchState.cpp ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchState.h
)
