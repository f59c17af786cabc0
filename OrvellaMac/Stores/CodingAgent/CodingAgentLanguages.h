#pragma once

#include "CodingAgentStats.h"

#include <QList>
#include <QLocale>
#include <QString>

// What the languages card and the language donut draw, without their colours.
namespace CodingAgentLanguages {

using Language = CodingAgentStats::TopLanguage;

// Largest count first; equal counts keep the service's order.
QList<Language> sortByCount(QList<Language> languages);

// One bar of the card: "42% · 1,234", filled to count ÷ the largest count.
struct Bar
{
    QString id;
    QString label;
    QString valueText;
    double fraction = 0;

    friend bool operator==(const Bar &, const Bar &) = default;
};
// At most eight bars, without an "Other".
QList<Bar> barItems(const QList<Language> &languages, const QLocale &numbers = QLocale::system());

// One slice of the donut; `isOther` marks the folded rest, which the view draws in grey.
struct Slice
{
    QString id;
    QString label;
    double value = 0;
    bool isOther = false;

    friend bool operator==(const Slice &, const Slice &) = default;
};
// The five largest languages and, when the rest counts anything, "Other" (translated with the
// application's chosen language).
QList<Slice> slices(const QList<Language> &languages);

} // namespace CodingAgentLanguages
