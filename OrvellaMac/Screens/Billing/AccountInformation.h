#pragma once

#include "Stores/Billing/BillingValues.h"

#include <QLocale>
#include <QString>
#include <QUrl>

#include <optional>

// The texts of the rows of the account page's Basic Information card (`AccountInformationCard`).
namespace AccountInformation {

// "Eastern Time (America/New_York)"; "—" when empty; an unknown identifier as stored.
QString timeZoneText(const QString &identifier, const QLocale &locale = QLocale());
// The name the locale gives the language ("zh" read as simplified Chinese); "—" when empty;
// a code the locale cannot name as stored.
QString languageText(const QString &code, const QLocale &locale = QLocale());
// The GitHub row's label: host and path, or the whole address without a host; none when the
// address is empty or does not parse.
std::optional<QString> gitHubLabel(const QString &url);

} // namespace AccountInformation
