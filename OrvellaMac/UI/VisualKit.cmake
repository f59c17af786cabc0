# The visual kit: formatters, charts, gauges, code blocks, badges, avatars, the set-up step rail and log
# console.
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(orvella_ui PUBLIC ICU::i18n ICU::uc Qt6::Network)
target_sources(orvella_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AgentBrand.cpp ${CMAKE_CURRENT_LIST_DIR}/AgentBrand.h
  ${CMAKE_CURRENT_LIST_DIR}/BadgeText.cpp ${CMAKE_CURRENT_LIST_DIR}/BadgeText.h
  ${CMAKE_CURRENT_LIST_DIR}/Badges.cpp ${CMAKE_CURRENT_LIST_DIR}/Badges.h
  ${CMAKE_CURRENT_LIST_DIR}/BashSyntaxHighlighter.cpp ${CMAKE_CURRENT_LIST_DIR}/BashSyntaxHighlighter.h
  ${CMAKE_CURRENT_LIST_DIR}/BrandViews.cpp ${CMAKE_CURRENT_LIST_DIR}/BrandViews.h
  ${CMAKE_CURRENT_LIST_DIR}/CodeBlock.cpp ${CMAKE_CURRENT_LIST_DIR}/CodeBlock.h
  ${CMAKE_CURRENT_LIST_DIR}/CodeText.cpp ${CMAKE_CURRENT_LIST_DIR}/CodeText.h
  ${CMAKE_CURRENT_LIST_DIR}/CopyButton.cpp ${CMAKE_CURRENT_LIST_DIR}/CopyButton.h
  ${CMAKE_CURRENT_LIST_DIR}/Formatters.h
  ${CMAKE_CURRENT_LIST_DIR}/FormattersLocale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorDot.cpp ${CMAKE_CURRENT_LIST_DIR}/ColorDot.h
  ${CMAKE_CURRENT_LIST_DIR}/InsightsSkeleton.cpp ${CMAKE_CURRENT_LIST_DIR}/InsightsSkeleton.h
  ${CMAKE_CURRENT_LIST_DIR}/QuotaGaugeModel.cpp ${CMAKE_CURRENT_LIST_DIR}/QuotaGaugeModel.h
  ${CMAKE_CURRENT_LIST_DIR}/QuotaViews.cpp ${CMAKE_CURRENT_LIST_DIR}/QuotaViews.h
  ${CMAKE_CURRENT_LIST_DIR}/SetupLogConsole.cpp ${CMAKE_CURRENT_LIST_DIR}/SetupLogConsole.h
  ${CMAKE_CURRENT_LIST_DIR}/SetupStepRail.cpp ${CMAKE_CURRENT_LIST_DIR}/SetupStepRail.h
  ${CMAKE_CURRENT_LIST_DIR}/ShellSyntaxHighlighter.cpp ${CMAKE_CURRENT_LIST_DIR}/ShellSyntaxHighlighter.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolPainter.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolPainter.h
  ${CMAKE_CURRENT_LIST_DIR}/SymbolTable.cpp ${CMAKE_CURRENT_LIST_DIR}/SymbolTable.h
  ${CMAKE_CURRENT_LIST_DIR}/UserAvatarView.cpp ${CMAKE_CURRENT_LIST_DIR}/UserAvatarView.h
  ${CMAKE_CURRENT_LIST_DIR}/VisualColors.h
  ${CMAKE_CURRENT_LIST_DIR}/WorldMap.cpp ${CMAKE_CURRENT_LIST_DIR}/WorldMap.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartCard.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartCard.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartPainting.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartPainting.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartReadout.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartReadout.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartValueFormat.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartValueFormat.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ContributionHeatmap.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ContributionHeatmap.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ContributionHeatmapModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ContributionHeatmapModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyBarChart.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyBarChart.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyBarChartModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyBarChartModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailySeriesDescriptor.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DailySeriesDescriptor.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DonutChart.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DonutChart.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DonutChartModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DonutChartModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/HourlyActivityChart.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/HourlyActivityChart.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/HourlyActivityModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/HourlyActivityModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/SmallCharts.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/SmallCharts.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ValueAxis.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ValueAxis.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyChartData.h
)
# The symbol set, looked up as ":/symbols/<file>.svg" through the table of SymbolTable.cpp.
file(GLOB symbol_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Symbols/*.svg)
qt_add_resources(orvella_ui visual_symbols
  PREFIX /symbols
  BASE ${CMAKE_CURRENT_LIST_DIR}/Symbols
  FILES ${symbol_files}
)
# The coding agents' marks, drawn for this application: ":/brandmarks/agent-<brand>.svg".
qt_add_resources(orvella_ui visual_brand_marks
  PREFIX /brandmarks
  BASE ${CMAKE_CURRENT_LIST_DIR}/BrandMarks
  FILES ${CMAKE_CURRENT_LIST_DIR}/BrandMarks/agent-claude.svg ${CMAKE_CURRENT_LIST_DIR}/BrandMarks/agent-codex.svg
)
