#pragma once

#include "Stores/Navigation/DeepLinkDestination.h"

#include <QStringList>
#include <QUrl>

#include <optional>

struct ReportPeriod;

// Reads a link of the application's scheme or of the service's web site into the place it
// points at. Pure functions; the only side effect is the log.
namespace DeepLinkRouter {

std::optional<DeepLinkDestination> parse(const QUrl &url);
// The report period a site path names ("…/report/2024/w/12"): a year 1...9999, a week 1...53
// or a month 1...12; else none.
std::optional<ReportPeriod> parseReportPeriod(const QString &path);

// The percent-decoded path components of a URL, without the separators.
QStringList pathComponents(const QUrl &url);

// An optional sign and ASCII digits whose value fits 32 bits; anything else is none.
std::optional<qint64> parseNumber(const QString &text);

DeepLinkDestination widgetDestination(const std::optional<QString> &component);
DeepLinkDestination rankingDestination(const QStringList &rest);
std::optional<DeepLinkDestination> userDestination(const QStringList &rest);
DeepLinkDestination agentDestination(const QStringList &rest);
DeepLinkDestination settingsDestination(const QStringList &rest);
DeepLinkDestination reportDestination(const QStringList &rest);

} // namespace DeepLinkRouter
