#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// The rows of the daily charts, breakdown lists and the contribution heatmap, built by the
// feature loaders from the service's answers and only read by the charts. A row's identity is
// its `id` (a fresh UUID per built value), except a credit day, which is identified by its date.

struct DailyCreditData
{
    QDateTime date;
    double credits = 0;
    qint64 calls = 0;

    const QDateTime &id() const { return date; }
};

struct DailyCostData
{
    QUuid id;
    QDateTime date;
    double costUsd = 0;
};

struct DailyTokenData
{
    QUuid id;
    QDateTime date;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
};

struct EditorData
{
    QUuid id;
    QString name;
    qint64 durationSeconds = 0;
    double percentage = 0;
};

struct LanguageData
{
    QUuid id;
    QString name;
    qint64 durationSeconds = 0;
    double percentage = 0;
};

struct DailyActivityData
{
    QUuid id;
    QDateTime date;
    qint64 durationSeconds = 0;
    qint64 sessionCount = 0;
};

struct ContributionCell
{
    QUuid id;
    QDateTime date;
    qint64 weekIndex = 0;
    qint64 weekdayIndex = 0;
    qint64 durationSeconds = 0;
    double intensity = 0;
};
