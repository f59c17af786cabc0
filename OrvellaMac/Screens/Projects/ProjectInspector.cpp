/*
 * Builds the projects screen's inspector for one project: a header with a folder tile and three
 * figures, a grid with the machine and active span, an optional "Recent Sessions" section fed by
 * the shared detail store, and a footer whose reveal, "Show Sessions" and "Open Project" buttons
 * act through a callback or signals. RecentProjectSessions rebuilds its rows on every state change
 * of its sessions resource and starts a detached load when it is created. Clicking a recent
 * session pushes that session's route onto the router, when there is one.
 */
#include "ProjectInspector.h"

#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "Stores/Projects/ProjectDetailStore.h"
#include "Stores/Sessions/SessionTitles.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/ClampedLabel.h"
#include "UI/Layouts.h"
#include "UI/PageSwap.h"
#include "UI/Palette.h"
#include "UI/PlainToolTip.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"
#include "UI/VisualColors.h"
#include "UI/WhileAlive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString projectActiveSpanText(const QDateTime &start, const QDateTime &end, const QLocale &locale)
{
    // Both ends always include the year and are joined by an en dash, whatever the current date.
    return QStringLiteral("%1 – %2").arg(formatDateSkeleton(start, "yMMMd", locale), formatDateSkeleton(end, "yMMMd", locale));
}

QString projectFigureDate(const QDateTime &date, const QDateTime &now, const QLocale &locale)
{
    // The year is compared in local time on both sides: a date in the current local year drops the
    // year ("MMMd"), while an earlier or later one keeps it ("yMMMd").
    const bool thisYear = date.toLocalTime().date().year() == now.toLocalTime().date().year();
    return formatDateSkeleton(date, thisYear ? "MMMd" : "yMMMd", locale);
}

RecentProjectSessions::RecentProjectSessions(SessionsStore &store, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("recentProjectSessions"));
    m_rows = Layouts::column(this, 0);
    connect(&store.sessions(), &LoadableResourceBase::stateChanged, this, &RecentProjectSessions::rebuild);
    rebuild();
    // The load runs detached, so the constructor returns straight away and the rebuild above shows
    // the current state; the stateChanged connection redraws the rows when the load ends.
    startDetached(whileAlive(&store, [](SessionsStore &sessions) { return sessions.loadIfNeeded(); }));
}

void RecentProjectSessions::rebuild()
{
    // Each rebuild starts by clearing the previous rows, so rows do not pile up across state
    // changes.
    PageSwap::clearLater(m_rows);
    const auto &state = m_store.sessions().state();
    auto note = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("recentSessionsNote"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        m_rows->addWidget(label);
    };
    // Checks run in order (loading, empty, error) before the value is read; each case writes one
    // note and returns, so only the last case touches state.value().
    if (state.isLoading())
        return note(tr("Loading…"));
    if (state.isEmpty())
        return note(tr("No sessions in this project."));
    if (state.isError())
        return note(state.errorMessage());
    const auto &sessions = *state.value();
    // At most shownRows sessions appear, in the resource's own order, e.g. with a limit of 5 and
    // 12 sessions, only the first 5 are shown.
    for (std::size_t i = 0; i < sessions.size() && i < std::size_t(shownRows); ++i) {
        const SessionEdgeData &session = sessions[i];
        auto *row = new QToolButton(this);
        row->setObjectName(QStringLiteral("recentSessionRow"));
        row->setAutoRaise(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *line = Layouts::row(row, 10, QMargins(0, 7, 0, 7));
        // A client type that maps to a known agent brand shows that brand's mark; a missing or
        // unknown one shows the terminal symbol.
        const auto brand = session.clientType ? AgentBrands::fromClientType(*session.clientType) : std::nullopt;
        if (brand) {
            line->addWidget(new AgentBrandMark(*brand, 13, row));
        } else {
            auto *terminal = new QLabel(row);
            terminal->setPixmap(SymbolIcon::pixmap(QStringLiteral("terminal"), 13));
            line->addWidget(terminal);
        }
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        // A long title ends in an ellipsis instead of being cut mid-word; the tooltip has it whole.
        auto *title = new ClampedLabel(session.displayTitle(), row);
        title->setObjectName(QStringLiteral("recentSessionTitle"));
        // With an Ignored horizontal policy the title can shrink below its text width, so the cost
        // label on the right stays visible in a narrow inspector.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        title->setToolTip(plainToolTip(session.displayTitle()));
        texts->addWidget(title);
        // The relative time is worked out against the clock when the rows are built, and it
        // changes only on the next rebuild.
        auto *when = new QLabel(TableCells::present(TimestampCell{session.startTime}, QDateTime::currentDateTime()).text, row);
        when->setTextFormat(Qt::PlainText);
        texts->addWidget(when);
        line->addLayout(texts, 1);
        auto *cost = new QLabel(SessionTitles::costText(session.totalCost), row);
        cost->setObjectName(QStringLiteral("recentSessionCost"));
        line->addWidget(cost);
        // The row's minimum height is its computed hint plus 30, fixed when the row is built.
        row->setMinimumHeight(row->sizeHint().height() + 30);
        // The identifier is copied into the handler, because the sessions vector can be replaced
        // by a later state change.
        const QString sessionId = session.sessionId;
        connect(row, &QToolButton::clicked, this, [this, sessionId] { Q_EMIT openRequested(sessionId); });
        m_rows->addWidget(row);
    }
}

ProjectInspector::ProjectInspector(const ProjectEdgeData &project, std::shared_ptr<ProjectDetailStore> store,
                                   const ProjectsContext &context, QWidget *parent)
    : QWidget(parent), m_store(std::move(store))
{
    setObjectName(QStringLiteral("projectInspector"));
    // The clock is read once, so all three figures are judged against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    auto *metrics = new InspectorMetrics({{tr("Sessions"), formatGroupedInteger(project.sessionCount, locale())},
                                          {tr("First Active"), projectFigureDate(project.startTime, now, locale())},
                                          {tr("Last Active"), projectFigureDate(project.endTime, now, locale())}});
    SymbolTileSpec tile{QStringLiteral("folder.fill"), 36, VisualColors::amber(), VisualColors::amber().withOpacity(0.15),
                        std::nullopt};
    auto *header = new InspectorHeader(project.name(), abbreviateHomePath(project.pwd), true, new SymbolTile(tile), metrics);
    header->titleLabel()->setTextFormat(Qt::PlainText);

    auto *footer = new QWidget;
    auto *buttons = Layouts::row(footer, 8);
    // As on the header card, the reveal button exists only when localURL gives a URL for this host
    // and folder; otherwise m_reveal stays null.
    if (const auto url = context.localURL ? context.localURL(project.host, project.pwd) : std::nullopt) {
        m_reveal = new QPushButton(SymbolIcon::icon(QStringLiteral("folder")), QString(), footer);
        m_reveal->setObjectName(QStringLiteral("revealProject"));
        m_reveal->setToolTip(FileManagerReveal::actionTitle());
        m_reveal->setAccessibleName(FileManagerReveal::actionTitle());
        connect(m_reveal, &QPushButton::clicked, this, [reveal = context.reveal, url] {
            if (reveal)
                reveal(*url);
        });
        buttons->addWidget(m_reveal);
    }
    buttons->addStretch(1);
    auto *showSessions = new QPushButton(tr("Show Sessions"), footer);
    showSessions->setObjectName(QStringLiteral("showProjectSessions"));
    buttons->addWidget(showSessions);
    m_open = new QPushButton(tr("Open Project"), footer);
    m_open->setObjectName(QStringLiteral("openProject"));
    m_open->setDefault(true);
    buttons->addWidget(m_open);
    connect(showSessions, &QPushButton::clicked, this, &ProjectInspector::showSessionsRequested);
    connect(m_open, &QPushButton::clicked, this, &ProjectInspector::openRequested);

    auto *pane = new InspectorPane(header, footer, this);
    auto *facts = new KeyValueGrid;
    facts->addTextRow(tr("Machine"), project.host, project.host);
    facts->addTextRow(tr("Active", "dates worked on"), projectActiveSpanText(project.startTime, project.endTime, locale()));
    pane->addSection(facts);
    // Without a detail store there is no "Recent Sessions" section; the header, facts and footer
    // are the same either way.
    if (m_store) {
        MacRouter *router = context.router;
        auto *recent = new RecentProjectSessions(m_store->sessions());
        // The router is captured as a raw pointer and checked at click time, so a context without
        // a router makes rows that do nothing.
        connect(recent, &RecentProjectSessions::openRequested, this, [router](const QString &sessionId) {
            if (router)
                router->push(MacRoute::session(sessionId));
        });
        pane->addSection(new InspectorSection(tr("Recent Sessions"), recent));
    }
    auto *layout = Layouts::column(this);
    layout->addWidget(pane);
}

#include "moc_ProjectInspector.cpp"
