/*
 * Builds the summary's Metrics card. metricRows turns a session into ordered label/value pairs.
 * The static buildContent lays those pairs out as a caption/value grid, then a token bar, then an
 * EditDecisionsGrid when the totals carry per-language decisions. Because buildContent runs while
 * the DashboardCard base is constructed, it works only from the session and its own content
 * widget. The constructor then stores a second metricRows result for rows().
 */
#include "SessionMetricsCard.h"

#include "SessionSummaryContext.h"
#include "SessionSummaryText.h"
#include "SessionTokenBar.h"

#include "UI/Badges.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/VisualColors.h"

#include "Core/Formatters.h"

#include <QGridLayout>
#include <QLabel>

// Lays out a header row at row 0 and one row per language from row 1, in the order given. The
// language column is left-aligned and the three count columns are right-aligned.
EditDecisionsGrid::EditDecisionsGrid(const std::vector<SessionMetricTotalsData::LanguageDecisions> &decisions,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("editDecisionsGrid"));
    auto *column = Layouts::column(this, 6, QMargins(0, 2, 0, 0));
    auto *heading = Labels::tinted(Labels::plain(tr("Edit Decisions"), this), VisualColors::muted());
    heading->setFont(SummaryFonts::scaled(font(), 11, QFont::DemiBold));
    heading->setAccessibleDescription(tr("Heading"));
    column->addWidget(heading);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    const QFont headerFont = SummaryFonts::subheadline(font());
    const QStringList headers{tr("Language"), tr("Accepted"), tr("Rejected"), tr("Other")};
    for (int c = 0; c < headers.size(); ++c) {
        QLabel *header = Labels::secondary(Labels::plain(headers[c], this));
        header->setFont(headerFont);
        grid->addWidget(header, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    const QFont cellFont = SummaryFonts::callout(font());
    int row = 1;
    // Accepted counts take the success tint and rejected counts the danger tint, but only when the
    // count is at least 1. Zero counts and every "other" count fall back to secondary. For
    // example, accepted 0, rejected 3 and other 5 give secondary, danger and secondary.
    for (const auto &language : decisions) {
        QLabel *name = Labels::plain(language.language, this);
        name->setFont(cellFont);
        grid->addWidget(name, row, 0, Qt::AlignLeft);
        // Accepted and rejected edits in their colours once there are any; the rest secondary.
        const std::pair<qint64, std::optional<DualColor>> counts[] = {
            {language.accepted, VisualColors::success()}, {language.rejected, VisualColors::danger()}, {language.other, std::nullopt}};
        for (int c = 0; c < 3; ++c) {
            const auto &[value, tint] = counts[c];
            QLabel *count = Labels::plain(formatGroupedInteger(value, locale()), this);
            count->setFont(cellFont);
            if (tint && value >= 1)
                Labels::tinted(count, *tint);
            else
                Labels::secondary(count);
            grid->addWidget(count, row, c + 1, Qt::AlignRight);
        }
        ++row;
    }
    // An empty fifth column takes the extra width, so the four data columns stay packed at the
    // left.
    grid->setColumnStretch(4, 1);
    column->addLayout(grid);
}

SessionMetricsCard::SessionMetricsCard(const SessionDetailData &session, QWidget *parent)
    : DashboardCard(Header{tr("Metrics"), std::nullopt, std::nullopt}, buildContent(session), false, parent)
    , m_rows(metricRows(session, locale()))
{
    setObjectName(QStringLiteral("sessionMetricsCard"));
}

SessionMetricsCard::Rows SessionMetricsCard::metricRows(const SessionDetailData &session, const QLocale &locale)
{
    // Tool Calls is always the first row, even when the count is zero.
    Rows rows{{tr("Tool Calls"), formatGroupedInteger(session.toolCalls, locale)}};
    // Without totals, only Tool Calls is returned. With totals of 0 commits, 2 pull requests and 0
    // active seconds, the rows are Tool Calls then Pull Requests.
    if (const auto &totals = session.metricTotals) {
        if (totals->commits >= 1)
            rows.emplace_back(tr("Commits"), formatGroupedInteger(totals->commits, locale));
        if (totals->pullRequests >= 1)
            rows.emplace_back(tr("Pull Requests"), formatGroupedInteger(totals->pullRequests, locale));
        // Active time needs a positive total. The text helper also receives the user and CLI
        // shares.
        if (totals->activeTimeSeconds > 0)
            rows.emplace_back(tr("Active Time"),
                              SessionSummaryText::activeTimeText(totals->activeTimeSeconds,
                                                                 totals->activeTimeUserSeconds,
                                                                 totals->activeTimeCliSeconds));
    }
    return rows;
}

QWidget *SessionMetricsCard::buildContent(const SessionDetailData &session)
{
    auto *content = new QWidget;
    auto *column = Layouts::column(content, 12);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    // Stretching the value column, together with right alignment, pushes every value to the card's
    // right edge.
    grid->setColumnStretch(1, 1);
    const QFont callout = SummaryFonts::callout(content->font());
    int row = 0;
    for (const auto &[label, value] : metricRows(session, content->locale())) {
        QLabel *caption = Labels::secondary(Labels::plain(label, content));
        caption->setFont(callout);
        grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
        QLabel *text = Labels::plain(value, content);
        text->setObjectName(QStringLiteral("metricValue"));
        text->setFont(callout);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignRight | Qt::AlignTop);
        Labels::selectable(text);
        grid->addWidget(text, row, 1);
        ++row;
    }
    column->addLayout(grid);
    // The token bar is added whether or not totals exist.
    column->addWidget(new SessionTokenBar(session, content));
    // The decisions grid needs both totals and a non-empty per-language list, matching the
    // header's rule that it is created only with rows.
    if (session.metricTotals) {
        const auto decisions = session.metricTotals->decisionsByLanguage();
        if (!decisions.empty())
            column->addWidget(new EditDecisionsGrid(decisions, content));
    }
    return content;
}

#include "moc_SessionMetricsCard.cpp"
