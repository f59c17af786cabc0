/*
 * Shows one project: a load state stands over the project's detail resource until it has a value,
 * then a header card above a sessions table with its own inspector column is built once. The title
 * and subtitle follow the detail state, falling back to provisionalProjectTitle before it loads,
 * and every state change refreshes the screen header and emits titleChanged. The toolbar's refresh
 * and load actions, and the load state's retry, reach the store through weak pointers, so they do
 * nothing once the store is gone. "Show in Sessions" and a session row's machine both leave a
 * filter seed on the router and then navigate to the sessions item.
 */
#include "ProjectDetailScreen.h"

#include "App/Navigation/FilterSeeds.h"
#include "Core/DateTimeFormat.h"
#include "App/Navigation/MacRouter.h"
#include "Stores/Projects/ProjectDetailStore.h"
#include "Stores/Sessions/ProjectIdentifier.h"
#include "Stores/Sessions/SessionTitles.h"
#include "UI/BrandViews.h"
#include "UI/CardSurface.h"
#include "UI/DetachedTask.h"
#include "UI/Labels.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/ListScreenContext.h"
#include "UI/Formatters.h"
#include "UI/InspectorSplitView.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/LoadingPlaceholder.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include "UI/PlainToolTip.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Three cases, in order: an identifier that fails to decode gives "Project", one that decodes to
// an empty path gives the shared "Unknown", and any other gives the last path component, e.g. a
// path ending in "/work/site" gives "site".
QString provisionalProjectTitle(const QString &projectId)
{
    const auto location = decodeProjectIdentifier(projectId);
    if (!location)
        return ProjectDetailContent::tr("Project");
    if (location->path.isEmpty())
        return SharedVocabulary::unknown();
    return SessionTitles::lastPathComponent(location->path);
}

namespace {

// A figure is its value in 13-point demibold stacked above a plain caption; both are plain text,
// so a value is never read as rich text.
QWidget *figure(const QString &label, const QString &value, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = Layouts::column(box, 1);
    auto *valueLabel = new QLabel(value, box);
    valueLabel->setTextFormat(Qt::PlainText);
    QFont font = valueLabel->font();
    font.setPointSizeF(13);
    font.setWeight(QFont::DemiBold);
    valueLabel->setFont(font);
    column->addWidget(valueLabel);
    auto *caption = new QLabel(label, box);
    caption->setTextFormat(Qt::PlainText);
    column->addWidget(caption);
    return box;
}

} // namespace

ProjectHeaderCard::ProjectHeaderCard(const ProjectDetailData &project, const ProjectsContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("projectHeaderCard"));
    auto *card = new CardSurface(14, this);
    auto *outer = Layouts::column(this);
    outer->addWidget(card);
    auto *column = Layouts::column(card, 16, QMargins(20, 18, 20, 18));

    auto *top = new QHBoxLayout;
    top->setSpacing(14);
    SymbolTileSpec tile{QStringLiteral("folder.fill"), 40, VisualColors::amber(), VisualColors::amber().withOpacity(0.15),
                        std::nullopt};
    top->addWidget(new SymbolTile(tile, card), 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(3);
    auto *name = new QLabel(project.name(), card);
    name->setObjectName(QStringLiteral("projectName"));
    name->setTextFormat(Qt::PlainText);
    QFont nameFont = name->font();
    // The name is 1.3 times the label's default point size, e.g. 13 points becomes 16.9.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    names->addWidget(name);
    QLabel *path
        = Labels::selectable(Labels::monospaced(Labels::plain(abbreviateHomePath(project.pwd), card, QStringLiteral("projectPath"))));
    path->setToolTip(plainToolTip(project.pwd));
    names->addWidget(path);
    auto *hostRow = new QHBoxLayout;
    hostRow->setSpacing(4);
    auto *hostSymbol = new QLabel(card);
    // The host symbol takes the placeholder text colour and the card's device pixel ratio, so it
    // stays sharp on high-density screens.
    hostSymbol->setPixmap(SymbolIcon::pixmap(QStringLiteral("desktopcomputer"), 12,
                                             card->palette().color(QPalette::PlaceholderText), card->devicePixelRatioF()));
    hostRow->addWidget(hostSymbol);
    auto *host = new QLabel(project.host, card);
    host->setObjectName(QStringLiteral("projectHost"));
    host->setTextFormat(Qt::PlainText);
    hostRow->addWidget(host, 1);
    names->addLayout(hostRow);
    top->addLayout(names, 1);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    auto *show = new QPushButton(tr("Show in Sessions"), card);
    show->setObjectName(QStringLiteral("showInSessions"));
    connect(show, &QPushButton::clicked, this, &ProjectHeaderCard::showInSessionsRequested);
    buttons->addWidget(show);
    // The reveal button exists only when context.localURL is set and returns a URL for this host
    // and folder; otherwise m_reveal stays null, which is what revealButton() hands out. The click
    // handler copies the reveal function and checks it again at click time, since it may be empty.
    if (const auto url = context.localURL ? context.localURL(project.host, project.pwd) : std::nullopt) {
        m_reveal = new QPushButton(FileManagerReveal::actionTitle(), card);
        m_reveal->setObjectName(QStringLiteral("revealProject"));
        connect(m_reveal, &QPushButton::clicked, this, [reveal = context.reveal, url] {
            if (reveal)
                reveal(*url);
        });
        buttons->addWidget(m_reveal);
    }
    buttons->addStretch(1);
    top->addLayout(buttons);
    column->addLayout(top);

    // The left inset of 54 is the 40-point tile plus the row's 14-point spacing, which lines the
    // figures up under the name column.
    auto *figures = Layouts::row(nullptr, 32, QMargins(54, 0, 0, 0));
    figures->addWidget(figure(tr("Sessions"), formatGroupedInteger(project.sessionCount, locale()), card));
    // First Active shows only the date, while Last Active uses the month, day and time format.
    figures->addWidget(figure(tr("First Active"), formatDateSkeleton(project.startTime, "yMMMd", locale()), card));
    figures->addWidget(figure(tr("Last Active"),
                              DateTimeFormat::format(project.endTime, DateTimeFormat::Kind::monthDayTime, locale()),
                              card));
    figures->addStretch(1);
    column->addLayout(figures);
}

// m_frame is declared after m_store and m_context, so by the time it is built both are ready, and
// title() can already read the store to give the frame its first title.
ProjectDetailContent::ProjectDetailContent(std::shared_ptr<ProjectDetailStore> store, ProjectsContext context,
                                           SessionsTable::Context tableContext, QWidget *parent)
    : QWidget(parent)
    , m_store(std::move(store))
    , m_context(std::move(context))
    , m_tableContext(std::move(tableContext))
    , m_frame(this, ListScreenContext{m_context.storage, m_context.resourceUsage, std::nullopt},
              QStringLiteral("projectDetail"), title())
{
    m_frame.header()->titleLabel()->setObjectName(QStringLiteral("projectDetailTitle"));
    // The content host has no margins and stays empty until buildContent fills it; the load state
    // shows it only once the detail has a value.
    m_contentHost = new QWidget;
    new QVBoxLayout(m_contentHost);
    m_contentHost->layout()->setContentsMargins(0, 0, 0, 0);
    // The load state shows the placeholder while loading, the "Project Not Found" state when the
    // resource comes back empty, and the content host once there is a value.
    m_loadState = new LoadStateView(
        EmptyStatePreset::custom(tr("Project Not Found"), QStringLiteral("folder.badge.questionmark"),
                                 tr("This project has no sessions, or they were deleted.")),
        m_contentHost, new LoadingPlaceholder);
    // The resource belongs to the store, and m_store keeps the store alive for as long as this
    // widget exists.
    m_loadState->setResource(&m_store->detail());
    std::weak_ptr<ProjectDetailStore> weak = m_store;
    // Retry reloads through loadCached, and only while the store still exists.
    m_loadState->setRetry([weak]() -> QCoro::Task<> {
        if (auto store = weak.lock())
            co_await store->detail().loadCached();
    });

    m_frame.place(m_loadState, m_loadState);

    buildToolbar();
    // The content is built only the first time a value appears, guarded by m_table; later state
    // changes, such as a refresh, only update the title and subtitle, and the header card keeps
    // the figures it was built with.
    auto sync = [this] {
        if (m_store->detail().state().hasValue() && !m_table)
            buildContent();
        m_frame.header()->setTitle(title());
        m_frame.header()->setSubtitle(subtitle());
        Q_EMIT titleChanged();
    };
    connect(&m_store->detail(), &LoadableResourceBase::stateChanged, this, sync);
    // The first sync covers a store that had already loaded before this screen was made.
    sync();
}

void ProjectDetailContent::buildToolbar()
{
    // The share menu exists only with a browser opener; its web URL stays empty when the context
    // has no webURL function.
    if (m_context.opener) {
        m_share = new ShareMenu(*m_context.opener, m_context.siteHost);
        m_share->setObjectName(QStringLiteral("projectShareMenu"));
        m_share->setWebUrl(m_context.webURL ? m_context.webURL(m_store->projectId()) : std::nullopt);
        m_frame.header()->setShareMenu(m_share);
    }
    // Refresh spans the project and its sessions: the page feeds the command their state, and
    // the refresh on activation the project's age.
    std::weak_ptr<ProjectDetailStore> weak = m_store;
    m_frame.bind(ScreenSource(), {.subtitle = ScreenFrame::Options::Subtitle::Screen,
                                  .refresh = [weak]() -> QCoro::Task<> {
                                      if (auto store = weak.lock())
                                          co_await store->refresh();
                                  },
                                  .loadAction = [weak]() -> QCoro::Task<> {
                                      if (auto store = weak.lock())
                                          co_await store->loadIfNeeded();
                                  }});
    RefreshCommandModifier *refresh = m_frame.refresh();
    // The refresh command shows as refreshing while either the project detail or its sessions list
    // is refreshing, and it is rechecked whenever either one changes.
    const auto syncRefreshing = [this, refresh] {
        refresh->setIsRefreshing(m_store->detail().isRefreshing() || m_store->sessions().sessions().isRefreshing());
    };
    connect(&m_store->detail(), &LoadableResourceBase::isRefreshingChanged, this, syncRefreshing);
    connect(&m_store->sessions().sessions(), &LoadableResourceBase::isRefreshingChanged, this, syncRefreshing);
    // The frame may have no activation modifier; when it has one, it is given the detail's last
    // update time straight away and again on each change.
    if (ActivationRefreshModifier *activation = m_frame.activation()) {
        const auto syncAge = [this, activation] { activation->setLastUpdated(m_store->detail().lastUpdated()); };
        connect(&m_store->detail(), &LoadableResourceBase::lastUpdatedChanged, activation, syncAge);
        syncAge();
    }
}

QString ProjectDetailContent::title() const
{
    if (const auto *project = m_store->detail().state().value())
        return project->name();
    return provisionalProjectTitle(m_store->projectId());
}

QString ProjectDetailContent::subtitle() const
{
    // The subtitle stays empty until the project loads, after which it is the host.
    const auto *project = m_store->detail().state().value();
    return project ? project->host : QString();
}

void ProjectDetailContent::buildContent()
{
    // Precondition: the detail holds a value. Only sync calls this, after checking hasValue.
    const ProjectDetailData &project = *m_store->detail().state().value();
    // The table's showMachine callback may outlive this widget, so it goes through a QPointer and
    // does nothing once the widget is gone.
    QPointer<ProjectDetailContent> self(this);
    m_header = new ProjectHeaderCard(project, m_context);
    connect(m_header, &ProjectHeaderCard::showInSessionsRequested, this, &ProjectDetailContent::showInSessions);
    auto *headerInset = new QWidget;
    auto *inset = Layouts::column(headerInset, -1, QMargins(20, 10, 20, 12));
    inset->addWidget(m_header);
    // The copied table context gets the "projectSessions" prefix, so the inspector split below is
    // stored under "projectSessions.inspector", apart from the main sessions screen.
    SessionsTable::Context tableContext = m_tableContext;
    tableContext.storagePrefix = QString::fromLatin1(sessionsStoragePrefix);
    m_table = new SessionsTable(m_store->sessions(), false,
                                EmptyStatePreset::custom(tr("No Sessions"), QStringLiteral("tray"),
                                                         tr("No sessions in this project match.")),
                                tableContext);
    connect(m_table, &SessionsTable::openRequested, this, &ProjectDetailContent::openSessionRequested);
    connect(m_table, &SessionsTable::openInWindowRequested, this, &ProjectDetailContent::openSessionInWindowRequested);
    m_table->setShowMachine([self](const SessionEdgeData &session) {
        if (self)
            self->showMachine(session);
    });
    // The project's sessions have their own inspector column, under the header card.
    auto *split = new InspectorSplitView(m_table, tableContext.storagePrefix + QStringLiteral(".inspector"),
                                         tableContext.scene);
    split->column()->setObjectName(QStringLiteral("sessionsInspectorColumn"));
    m_table->setInspectorSplit(split);
    auto *sessions = new QWidget;
    auto *sessionsColumn = Layouts::column(sessions, 0);
    sessionsColumn->addWidget(headerInset);
    sessionsColumn->addWidget(split, 1);
    m_contentHost->layout()->addWidget(sessions);
    // The screen header's inspector toggle controls the sessions table's inspector column.
    m_frame.header()->setInspectorToggle(m_table->inspectorToggle());
}

void ProjectDetailContent::showInSessions()
{
    // Without a router, both navigation actions do nothing.
    if (!m_context.router)
        return;
    // The seed carries only the project identifier, so the sessions screen opens filtered to this
    // project.
    m_context.router->setPendingSessionsFilter(SessionsFilterSeed{m_store->projectId(), std::nullopt, std::nullopt});
    m_context.router->navigate(MacSidebarItem::sessions, {});
}

void ProjectDetailContent::showMachine(const SessionEdgeData &session)
{
    // A session with no machine name gives no filter, so nothing happens.
    if (!m_context.router || !session.machineName)
        return;
    // Here the seed carries only the machine name, leaving the project and the third field empty.
    m_context.router->setPendingSessionsFilter(SessionsFilterSeed{std::nullopt, session.machineName, std::nullopt});
    m_context.router->navigate(MacSidebarItem::sessions, {});
}

#include "moc_ProjectDetailScreen.cpp"
