/*
 * Builds the card's content column once, before the card exists, from one session value. When any
 * summary part is present it shows the title, description and content labels; otherwise it shows a
 * notice chosen by the skip reason, or else a "no summary" line. The archived notice is added
 * last. The description is escaped, and only its newlines become breaks. The content goes through
 * InlineMarkdown and falls back to plain text when it does not parse. Activated links go to the
 * context rather than being opened by QLabel. SummaryNotice sets up a MessageWidget with fixed
 * padding, tint and fonts, and keeps its three strings for reading back.
 */
#include "SessionAISummaryCard.h"

#include "InlineMarkdown.h"
#include "SessionSummaryText.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QLabel>
#include <QVBoxLayout>

using SessionSummaryText::isPresent;

namespace {

// Every label of the card gets mouse and keyboard selection; the content body adds link access on
// top of this.
constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// Extra space between the lines of a wrapped paragraph.
QString spaced(const QString &html)
{
    return QStringLiteral("<div style=\"line-height: 130%\">") + html + QStringLiteral("</div>");
}

} // namespace

SummaryNotice::SummaryNotice(const QString &systemImage, const QString &title, const QString &message,
                             QWidget *parent)
    : MessageWidget(Type::Information, parent)
    , m_systemImage(systemImage)
    , m_title(title)
    , m_message(message)
{
    setObjectName(QStringLiteral("summaryNotice"));
    setBackground(Background::Surface, Palette::wellBackground);
    Metrics metrics;
    metrics.padding = QMargins(12, 12, 12, 12);
    setMetrics(metrics);
    setTint(QPalette::PlaceholderText);
    // The symbol, title and message are also kept in members, so the accessors return exactly what
    // was passed, whatever the labels later hold.
    setSymbol(systemImage);
    setTitle(title);
    titleLabel()->setObjectName(QStringLiteral("noticeTitle"));
    titleLabel()->setFont(SummaryFonts::scaled(font(), 11, QFont::DemiBold));
    Labels::interactive(Labels::wrapping(titleLabel()), kSelectable);
    setText(message);
    textLabel()->setObjectName(QStringLiteral("noticeMessage"));
    textLabel()->setFont(SummaryFonts::callout(font()));
    Labels::secondary(textLabel());
    Labels::interactive(Labels::wrapping(textLabel()), kSelectable);
}

SessionAISummaryCard::SessionAISummaryCard(const SessionDetailData &session, const SessionSummaryContext &context,
                                           QWidget *parent)
    : DashboardCard(Header{tr("AI Summary"), std::nullopt, std::nullopt}, buildContent(session, context), false, parent)
{
    setObjectName(QStringLiteral("aiSummaryCard"));
}

bool SessionAISummaryCard::hasSummary(const SessionDetailData &session)
{
    // Any one present part is enough, so a session with only content still shows the summary
    // branch instead of a skip notice.
    return isPresent(session.summaryTitle) || isPresent(session.summaryDescription)
           || isPresent(session.summaryContent);
}

std::optional<QString> SessionAISummaryCard::contentHtml(const QString &content, const QColor &linkColor)
{
    return InlineMarkdown::toHtml(content, linkColor);
}

QWidget *SessionAISummaryCard::buildContent(const SessionDetailData &session, const SessionSummaryContext &context)
{
    auto *content = new QWidget;
    auto *column = Layouts::column(content, 10);

    // A summary takes precedence over a skip reason; the skip notice appears only when no part of
    // a summary is present.
    if (hasSummary(session)) {
        if (isPresent(session.summaryTitle)) {
            QLabel *title = Labels::interactive(
                Labels::wrapping(Labels::plain(*session.summaryTitle, content, QStringLiteral("summaryTitle"))), kSelectable);
            title->setFont(SummaryFonts::scaled(content->font(), 13, QFont::DemiBold));
            column->addWidget(title);
        }
        if (isPresent(session.summaryDescription)) {
            QLabel *description = Labels::interactive(
                Labels::secondary(Labels::wrapping(Labels::plain({}, content, QStringLiteral("summaryDescription")))), kSelectable);
            // The description is rich text only so that its line breaks and line height can be
            // styled. Escaping happens before the newline replacement, so the inserted <br> tags
            // stay markup while the service's own text cannot.
            description->setTextFormat(Qt::RichText);
            description->setText(spaced(session.summaryDescription->toHtmlEscaped().replace(
                QLatin1Char('\n'), QStringLiteral("<br>"))));
            column->addWidget(description);
        }
        if (isPresent(session.summaryContent)) {
            QLabel *body = Labels::wrapping(Labels::plain({}, content, QStringLiteral("summaryContent")));
            // When toHtml returns none (an unclosed code span or link address), the raw content is
            // shown as plain text, with no links.
            if (const auto html = contentHtml(*session.summaryContent, SummaryLinks::color())) {
                body->setTextFormat(Qt::RichText);
                body->setText(spaced(*html));
                // With external link opening off, QLabel emits linkActivated instead. The link is
                // parsed in strict mode and handed to context.openWebLink. The context is captured
                // by value, so the lambda does not depend on the constructor's reference argument.
                body->setOpenExternalLinks(false);
                Labels::interactive(body, kSelectable | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
                QObject::connect(body, &QLabel::linkActivated, body, [context](const QString &link) {
                    context.openWebLink(QUrl(link, QUrl::StrictMode));
                });
            } else {
                body->setText(*session.summaryContent);
                Labels::interactive(body, kSelectable);
            }
            column->addWidget(body);
        }
    } else if (session.skipReason) {
        using Reason = OrvellaAPI::CCSessionSkipReason;
        // The switch has no default, so a reason value without a case adds no widget to the
        // column.
        switch (*session.skipReason) {
        case Reason::quotaExceeded:
            column->addWidget(new SummaryNotice(
                QStringLiteral("exclamationmark.gauge"), tr("AI credits exhausted"),
                tr("You've used all your AI summary credits for this billing cycle. Your monthly quota will reset "
                   "soon — check Billing for the exact date."),
                content));
            break;
        case Reason::aiDisabled:
            column->addWidget(new SummaryNotice(QStringLiteral("bolt.slash"), tr("AI summaries paused"),
                                                tr("AI session summaries are temporarily disabled on the server."),
                                                content));
            break;
        case Reason::userPrefOff:
            column->addWidget(new SummaryNotice(QStringLiteral("person.crop.circle.badge.xmark"),
                                                tr("AI summaries turned off"),
                                                tr("You've turned off AI session summaries in your preferences."),
                                                content));
            break;
        }
    } else {
        // Reached only when there is neither a summary part nor a skip reason.
        QLabel *none = Labels::interactive(Labels::wrapping(Labels::secondary(Labels::plain(tr("No AI summary for this session yet."),
                                                                                            content, QStringLiteral("noSummary")))),
                                           kSelectable);
        column->addWidget(none);
    }

    // The archived notice is independent of the branches above and always comes after them.
    if (session.isArchived) {
        auto *archived = new SummaryNotice(
            QStringLiteral("archivebox"), tr("Session archived"),
            tr("Raw events and metrics are kept for 3 to 7 days after a session ends, so the timeline is no longer "
               "available. Summary statistics remain."),
            content);
        // This replaces the "summaryNotice" object name set by the SummaryNotice constructor, so
        // the archived notice can be found apart from the skip-reason notices.
        archived->setObjectName(QStringLiteral("archivedNotice"));
        column->addWidget(archived);
    }
    return content;
}

#include "moc_SessionAISummaryCard.cpp"
