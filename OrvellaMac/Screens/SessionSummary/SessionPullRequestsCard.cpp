/*
 * Builds the Pull Requests card. buildContent adds one row per pull request, then a stretch that
 * keeps the rows at the top. Each row shows a tinted pull-request icon, a "repository#number"
 * title elided in the middle, the creation time with a relative-date tooltip, and a Copy Link
 * context action. linkTarget decides whether a title is clickable, and clicks open through the
 * context's openWebLink.
 */
#include "SessionPullRequestsCard.h"

#include "SessionSummaryContext.h"
#include "SessionSummaryText.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "UI/ClampedLabel.h"
#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *pullRequestRow(const SessionPullRequestData &pullRequest, const SessionSummaryContext &context,
                        QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("pullRequestRow"));
    // The row takes the callout variant of its parent's font.
    row->setFont(SummaryFonts::callout(parent->font()));
    auto *layout = Layouts::row(row, 8);
    auto *symbol = new QLabel(row);
    // The icon is drawn at size 14 in the accent indigo colour, at the parent's device pixel ratio
    // so it is rendered for the screen's density.
    symbol->setPixmap(SymbolIcon::pixmap(QStringLiteral("arrow.triangle.pull"), 14,
                                         Palette::color(Palette::accentIndigo, parent->palette()),
                                         parent->devicePixelRatioF()));
    layout->addWidget(symbol);

    // Repository "org/app" with number 12 gives "org/app#12".
    const QString title = pullRequest.repository + QLatin1Char('#') + QString::number(pullRequest.number);
    ClampedLabel *label = nullptr;
    if (const auto url = SessionPullRequestsCard::linkTarget(pullRequest.url)) {
        auto *link = new ClampedLabel(title, Qt::ElideMiddle, row);
        link->setLink(SummaryLinks::color());
        link->setToolTip(plainToolTip(pullRequest.url));
        const QUrl target = *url;
        QObject::connect(link, &ClampedLabel::activated, row, [context, target] { context.openWebLink(target); });
        label = link;
    } else {
        label = new ClampedLabel(title, Qt::ElideMiddle, row);
    }
    label->setObjectName(QStringLiteral("pullRequestLabel"));
    // Shortened in the middle: the repository gives up its end, its beginning and the number stay.
    label->setWholeEnd(int(title.size() - pullRequest.repository.size()));
    layout->addWidget(label, 1);

    // The text and its tooltip are computed once, against the current time when the row is built.
    const QString createdText = TableCells::timestampText(pullRequest.createdAt, TimestampCell::Style::DateTime,
                                                          QDateTime::currentDateTime(), parent->locale());
    auto *created = Labels::tinted(Labels::plain(createdText, row), VisualColors::muted());
    created->setObjectName(QStringLiteral("pullRequestCreated"));
    created->setToolTip(plainToolTip(formatRelativeDate(pullRequest.createdAt, QDateTime::currentDateTime(),
                                                        parent->locale())));
    created->setFont(SummaryFonts::subheadline(parent->font()));
    layout->addWidget(created);

    // The only context action copies the stored URL string as given.
    row->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copy = new QAction(SharedVocabulary::copyLink(), row);
    QObject::connect(copy, &QAction::triggered, row, [text = pullRequest.url] { copyStringToPasteboard(text); });
    row->addAction(copy);
    return row;
}

} // namespace

SessionPullRequestsCard::SessionPullRequestsCard(const std::vector<SessionPullRequestData> &pullRequests,
                                                 const SessionSummaryContext &context, QWidget *parent)
    : DashboardCard(Header{tr("Pull Requests"), qint64(pullRequests.size()), std::nullopt},
                    buildContent(pullRequests, context), true, parent)
{
    setObjectName(QStringLiteral("pullRequestsCard"));
}

std::optional<QUrl> SessionPullRequestsCard::linkTarget(const QString &url)
{
    // An empty address is never a link.
    if (url.isEmpty())
        return std::nullopt;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!SessionSummaryText::isWebLink(parsed) || parsed.host().isEmpty())
        return std::nullopt;
    return parsed;
}

QWidget *SessionPullRequestsCard::buildContent(const std::vector<SessionPullRequestData> &pullRequests,
                                               const SessionSummaryContext &context)
{
    auto *content = new QWidget;
    auto *column = Layouts::column(content, 8);
    for (const SessionPullRequestData &pullRequest : pullRequests)
        column->addWidget(pullRequestRow(pullRequest, context, content));
    column->addStretch(1);
    return content;
}

#include "moc_SessionPullRequestsCard.cpp"
