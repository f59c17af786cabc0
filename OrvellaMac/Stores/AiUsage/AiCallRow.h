#pragma once

#include "AiUsageData.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// One line of the recent AI calls table, made from one call entry of the usage answer.
struct AiCallRow
{
    qint64 id = 0;
    QDateTime date;
    QString typeLabel;    // "Command Suggest", "Agent Call", "Session Summary", or "—"
    QString model;
    bool isSuccess = false;
    std::optional<QString> error; // none for an empty error text
    double credits = 0;
    qint64 durationMs = 0;

    static AiCallRow fromCall(const AiUsageData::CallEntry &call);

    // What the status badge names as the failure: the error, or "The call failed.".
    QString failureDetail() const;

    friend bool operator==(const AiCallRow &, const AiCallRow &) = default;
};

// Above 999 ms seconds with one decimal ("1.3 sec"), else whole milliseconds ("999 ms").
QString formatAiCallDuration(qint64 milliseconds, const QLocale &locale = QLocale());
// A call's credits with exactly two decimals ("0.50").
QString formatAiCallCredits(double credits, const QLocale &locale = QLocale());
