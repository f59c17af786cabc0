# The visual kit: formatters, charts, gauges, code blocks, badges, avatars.
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(orvella_ui PUBLIC ICU::i18n ICU::uc)
target_sources(orvella_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AgentBrand.cpp ${CMAKE_CURRENT_LIST_DIR}/AgentBrand.h
  ${CMAKE_CURRENT_LIST_DIR}/BadgeText.cpp ${CMAKE_CURRENT_LIST_DIR}/BadgeText.h
  ${CMAKE_CURRENT_LIST_DIR}/BashSyntaxHighlighter.cpp ${CMAKE_CURRENT_LIST_DIR}/BashSyntaxHighlighter.h
  ${CMAKE_CURRENT_LIST_DIR}/CodeText.cpp ${CMAKE_CURRENT_LIST_DIR}/CodeText.h
  ${CMAKE_CURRENT_LIST_DIR}/Formatters.cpp ${CMAKE_CURRENT_LIST_DIR}/Formatters.h
  ${CMAKE_CURRENT_LIST_DIR}/FormattersLocale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InsightsMetricRowGeometry.cpp ${CMAKE_CURRENT_LIST_DIR}/InsightsMetricRowGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/QuotaGaugeModel.cpp ${CMAKE_CURRENT_LIST_DIR}/QuotaGaugeModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ShellSyntaxHighlighter.cpp ${CMAKE_CURRENT_LIST_DIR}/ShellSyntaxHighlighter.h
  ${CMAKE_CURRENT_LIST_DIR}/VisualColors.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartValueFormat.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ChartValueFormat.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/ContributionHeatmapModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/ContributionHeatmapModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyBarChartModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyBarChartModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailyChartData.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DailySeriesDescriptor.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DailySeriesDescriptor.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/DonutChartModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/DonutChartModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Charts/HourlyActivityModel.cpp ${CMAKE_CURRENT_LIST_DIR}/Charts/HourlyActivityModel.h
)
