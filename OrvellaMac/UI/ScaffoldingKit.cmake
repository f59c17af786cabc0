# The scaffolding kit: load states, sheets, refresh, tables, dashboards, inspectors, filters, search.
target_link_libraries(orvella_ui PUBLIC Qt6::DBus)
target_sources(orvella_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/ResourceUsagePreference.h
  ${CMAKE_CURRENT_LIST_DIR}/../Platform/PowerProfileMonitor.cpp ${CMAKE_CURRENT_LIST_DIR}/../Platform/PowerProfileMonitor.h
  ${CMAKE_CURRENT_LIST_DIR}/ActivationRefreshModifier.cpp ${CMAKE_CURRENT_LIST_DIR}/ActivationRefreshModifier.h
  ${CMAKE_CURRENT_LIST_DIR}/AlgorithmLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/AlgorithmLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/BalancedGridLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/BalancedGridLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/CardSurface.cpp ${CMAKE_CURRENT_LIST_DIR}/CardSurface.h
  ${CMAKE_CURRENT_LIST_DIR}/ContentUnavailableView.cpp ${CMAKE_CURRENT_LIST_DIR}/ContentUnavailableView.h
  ${CMAKE_CURRENT_LIST_DIR}/DetachedTask.h
  ${CMAKE_CURRENT_LIST_DIR}/DurationBarRows.cpp ${CMAKE_CURRENT_LIST_DIR}/DurationBarRows.h
  ${CMAKE_CURRENT_LIST_DIR}/DestructiveConfirmation.cpp ${CMAKE_CURRENT_LIST_DIR}/DestructiveConfirmation.h
  ${CMAKE_CURRENT_LIST_DIR}/EmptyStateView.cpp ${CMAKE_CURRENT_LIST_DIR}/EmptyStateView.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorAlert.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorAlert.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorBanner.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorBanner.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorStateView.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorStateView.h
  ${CMAKE_CURRENT_LIST_DIR}/FocusedValues.cpp ${CMAKE_CURRENT_LIST_DIR}/FocusedValues.h
  ${CMAKE_CURRENT_LIST_DIR}/InsightsCardPair.cpp ${CMAKE_CURRENT_LIST_DIR}/InsightsCardPair.h
  ${CMAKE_CURRENT_LIST_DIR}/LayoutAlgorithm.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadingPlaceholder.cpp ${CMAKE_CURRENT_LIST_DIR}/LoadingPlaceholder.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadStateView.cpp ${CMAKE_CURRENT_LIST_DIR}/LoadStateView.h
  ${CMAKE_CURRENT_LIST_DIR}/Palette.cpp ${CMAKE_CURRENT_LIST_DIR}/Palette.h
  ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigation.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigation.h
  ${CMAKE_CURRENT_LIST_DIR}/PresentedError.cpp ${CMAKE_CURRENT_LIST_DIR}/PresentedError.h
  ${CMAKE_CURRENT_LIST_DIR}/RedactedView.cpp ${CMAKE_CURRENT_LIST_DIR}/RedactedView.h
  ${CMAKE_CURRENT_LIST_DIR}/RefreshCommandModifier.cpp ${CMAKE_CURRENT_LIST_DIR}/RefreshCommandModifier.h
  ${CMAKE_CURRENT_LIST_DIR}/RefreshStatus.cpp ${CMAKE_CURRENT_LIST_DIR}/RefreshStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/ReportPeriod.cpp ${CMAKE_CURRENT_LIST_DIR}/ReportPeriod.h
  ${CMAKE_CURRENT_LIST_DIR}/StretchingRowsLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/StretchingRowsLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/TableSupport.cpp ${CMAKE_CURRENT_LIST_DIR}/TableSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusBadge.cpp ${CMAKE_CURRENT_LIST_DIR}/StatusBadge.h
  ${CMAKE_CURRENT_LIST_DIR}/TableCellDelegate.cpp ${CMAKE_CURRENT_LIST_DIR}/TableCellDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/TableCells.cpp ${CMAKE_CURRENT_LIST_DIR}/TableCells.h
  ${CMAKE_CURRENT_LIST_DIR}/MacSheetForm.cpp ${CMAKE_CURRENT_LIST_DIR}/MacSheetForm.h
  ${CMAKE_CURRENT_LIST_DIR}/ShareMenu.cpp ${CMAKE_CURRENT_LIST_DIR}/ShareMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/ChevronLinkButton.cpp ${CMAKE_CURRENT_LIST_DIR}/ChevronLinkButton.h
  ${CMAKE_CURRENT_LIST_DIR}/ChoiceChips.cpp ${CMAKE_CURRENT_LIST_DIR}/ChoiceChips.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardCard.cpp ${CMAKE_CURRENT_LIST_DIR}/DashboardCard.h
  ${CMAKE_CURRENT_LIST_DIR}/DashboardScroll.cpp ${CMAKE_CURRENT_LIST_DIR}/DashboardScroll.h
  ${CMAKE_CURRENT_LIST_DIR}/FilterMenu.cpp ${CMAKE_CURRENT_LIST_DIR}/FilterMenu.h
  ${CMAKE_CURRENT_LIST_DIR}/FormActionRow.cpp ${CMAKE_CURRENT_LIST_DIR}/FormActionRow.h
  ${CMAKE_CURRENT_LIST_DIR}/HairlineStatGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/HairlineStatGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorPane.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorPane.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorPlaceholder.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorPlaceholder.h
  ${CMAKE_CURRENT_LIST_DIR}/InspectorToggle.cpp ${CMAKE_CURRENT_LIST_DIR}/InspectorToggle.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueGrid.cpp ${CMAKE_CURRENT_LIST_DIR}/KeyValueGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigator.cpp ${CMAKE_CURRENT_LIST_DIR}/PeriodNavigator.h
  ${CMAKE_CURRENT_LIST_DIR}/StatGridCard.cpp ${CMAKE_CURRENT_LIST_DIR}/StatGridCard.h
  ${CMAKE_CURRENT_LIST_DIR}/StatTile.cpp ${CMAKE_CURRENT_LIST_DIR}/StatTile.h
  ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchField.cpp ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchField.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolIcon.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolIcon.h
  ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchState.cpp ${CMAKE_CURRENT_LIST_DIR}/TokenizedSearchState.h
)
