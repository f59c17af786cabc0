#pragma once

#include "SessionSummaryContext.h"

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/DashboardCard.h"
#include "UI/MessageWidget.h"

class QLabel;

// A boxed notice with a symbol, a title and a message that wraps as far as it needs.
class SummaryNotice : public MessageWidget
{
    Q_OBJECT

public:
    SummaryNotice(const QString &systemImage, const QString &title, const QString &message, QWidget *parent = nullptr);

    QString systemImage() const { return m_systemImage; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }

private:
    QString m_systemImage;
    QString m_title;
    QString m_message;
};

// The "AI Summary" card: the service's summary (title, description, and the content with its
// inline Markdown), or the notice that says why there is none, followed by the archived notice.
// Every text in it can be selected. The summary page owns it.
class SessionAISummaryCard : public DashboardCard
{
    Q_OBJECT

public:
    SessionAISummaryCard(const SessionDetailData &session, const SessionSummaryContext &context,
                         QWidget *parent = nullptr);

    // Whether the session has any non-empty part of a summary.
    static bool hasSummary(const SessionDetailData &session);
    // The content as markup, or none when it is shown as plain text.
    static std::optional<QString> contentHtml(const QString &content, const QColor &linkColor);

private:
    static QWidget *buildContent(const SessionDetailData &session, const SessionSummaryContext &context);
};
