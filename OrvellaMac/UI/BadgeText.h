#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The texts and choices of the small badges: role titles, trend arrows and model names.
namespace BadgeText {

struct Role
{
    QString title;
    bool isNeutral = false;
};
// Known roles by their title; others with each word capitalised. Only "member" is neutral.
Role role(const QString &role);

// "↑ 12%" for a rise or no change, "↓ 13%" for a fall.
QString trend(double change, const QLocale &locale = QLocale());
QString trendAccessibilityLabel(double change, const QLocale &locale = QLocale());

// The shown model name: the whole name, or what follows its last "/" without the provider.
QString modelName(const QString &name, bool showsProvider);

} // namespace BadgeText
