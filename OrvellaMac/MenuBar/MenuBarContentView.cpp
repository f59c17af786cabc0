/*
 * Hosts the tray panel and keeps its contents in step with sign-in state, visibility and the
 * MenuBarStore. A body widget, signed-in or signed-out, is swapped only when the sign-in state
 * flips or the language changes. The cards inside the scroll area are rebuilt from scratch
 * whenever the store reports a change, the panel is shown, the timeline timer fires or the daemon
 * status changes. Loading is driven by scheduleChanged: it starts a refresh and the poll timer
 * only while the panel is visible and an account is signed in, and abandons the load otherwise.
 * Every request forwarded from a child first hides the panel's window.
 */
#include "MenuBarContentView.h"

#include "MenuBarQuotaCard.h"

#include "Platform/ResourceUsagePreference.h"
#include "UI/DetachedTask.h"
#include "UI/LanguageFollower.h"
#include "UI/Layouts.h"
#include "UI/PlainScrollArea.h"
#include "UI/ViewStateTransplant.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

MenuBarContentView::MenuBarContentView(MenuBarContext context, QWidget *parent)
    : QWidget(parent), m_context(std::move(context)), m_store([this] { return now(); })
{
    setObjectName(QStringLiteral("menuBarContent"));
    setFixedWidth(panelWidth);
    m_layout = Layouts::column(this, 0);
    // A fixed-size constraint makes the panel's height follow its contents exactly, shrinking or
    // growing as cards are rebuilt.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &MenuBarContentView::poll);
    m_timelineTimer.setInterval(timelineIntervalMs);
    connect(&m_timelineTimer, &QTimer::timeout, this, &MenuBarContentView::rebuildCards);
    // Any store data change rebuilds every card; there are no partial updates.
    for (auto signal : {&MenuBarStore::anthropicChanged, &MenuBarStore::codexChanged, &MenuBarStore::todaySpendChanged,
                        &MenuBarStore::sessionsChanged, &MenuBarStore::commandsChanged})
        connect(&m_store, signal, this, &MenuBarContentView::rebuildCards);
    const auto syncHeader = [this] {
        // m_header is null while signed out, so header updates are skipped then.
        if (m_header)
            m_header->setStatus(m_store.lastUpdated(), m_store.isRefreshing());
    };
    connect(&m_store, &MenuBarStore::lastUpdatedChanged, this, syncHeader);
    connect(&m_store, &MenuBarStore::isRefreshingChanged, this, syncHeader);
    if (m_context.resourceUsage) {
        connect(m_context.resourceUsage, &ResourceUsagePreference::prefersReducedResourcesChanged, this, [this] {
            // Polling switched on or off restarts the schedule, which checks freshness again.
            m_scheduledAccountId.reset();
            scheduleChanged();
        });
    }
    // The starting account is remembered so the first accountChanged compares against it and does
    // not clear the store needlessly.
    m_lastAccountId = m_context.accountId ? m_context.accountId() : std::nullopt;
    // The body is replaced from the event loop, never inside a handler that may be running in it.
    new LanguageFollower(this, [this] {
        // State such as the scroll position is taken from the old body and applied to its
        // replacement, so a language switch keeps the view where it was.
        const ViewStateTransplant state = ViewStateTransplant::capture(m_body);
        // Forced, because the sign-in state has not changed and rebuild would otherwise keep the
        // old-language body.
        rebuild(true);
        state.applyTo(m_body);
    });
    rebuild();
}

// Connects a child's request so that the panel's window hides first and the matching signal of
// this view is then emitted with the same arguments.
template<typename Sender, typename... Args>
void MenuBarContentView::closeAndForward(Sender *sender, void (Sender::*request)(Args...),
                                         void (MenuBarContentView::*forward)(Args...))
{
    connect(sender, request, this, [this, forward](Args... args) {
        window()->hide();
        Q_EMIT(this->*forward)(args...);
    });
}

QDateTime MenuBarContentView::now() const
{
    // An injected clock wins; otherwise UTC now.
    return m_context.now ? m_context.now() : QDateTime::currentDateTimeUtc();
}

std::optional<qint64> MenuBarContentView::visibleAccountId() const
{
    // An account counts only while the panel is shown and signed in. Any missing callback means no
    // account, which stops loading.
    if (!m_visible || !m_context.isAuthenticated || !m_context.isAuthenticated() || !m_context.accountId)
        return std::nullopt;
    return m_context.accountId();
}

bool MenuBarContentView::polls() const
{
    // Polling is on unless a resource preference exists and asks for reduced resources.
    return !(m_context.resourceUsage && m_context.resourceUsage->prefersReducedResources());
}

void MenuBarContentView::accountChanged()
{
    // Unlike visibleAccountId, this ignores visibility: a sign-out or account switch must be
    // noticed even while the panel is hidden.
    const std::optional<qint64> id =
        m_context.isAuthenticated && m_context.isAuthenticated() && m_context.accountId ? m_context.accountId()
                                                                                         : std::nullopt;
    if (id != m_lastAccountId) {
        m_lastAccountId = id;
        // Signing out, or in as someone else, empties the panel at once.
        m_store.prepare(id);
    }
    // rebuild swaps the body only when the sign-in state flipped; scheduleChanged then starts or
    // stops loading for the new account.
    rebuild();
    scheduleChanged();
}

void MenuBarContentView::daemonStatusChanged()
{
    rebuildCards();
}

void MenuBarContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setPanelVisible(true);
}

void MenuBarContentView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setPanelVisible(false);
}

void MenuBarContentView::setPanelVisible(bool visible)
{
    // Repeated show or hide events of the same kind do nothing, so timers are not restarted twice.
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (visible) {
        // While shown, the timeline timer rebuilds the cards periodically so relative times such
        // as "5 min. ago" keep advancing.
        m_timelineTimer.start();
        rebuildCards();
    } else {
        m_timelineTimer.stop();
    }
    scheduleChanged();
}

void MenuBarContentView::scheduleChanged()
{
    const std::optional<qint64> id = visibleAccountId();
    if (!id) {
        // Stopping the timer first means no poll can start a load for an account that is no longer
        // shown.
        m_pollTimer.stop();
        if (m_scheduledAccountId) {
            // Hidden or signed out: the running load is abandoned and writes nothing more.
            m_store.abandonLoad();
        }
        m_scheduledAccountId.reset();
        return;
    }
    // The same account already scheduled: the running timer and any load in flight are left alone.
    if (m_scheduledAccountId == id)
        return;
    m_scheduledAccountId = id;
    // A new account restarts the poll cycle, so the next poll is a full interval after this check.
    m_pollTimer.stop();
    // A refresh starts only when the store's data for this account is older than freshnessSeconds,
    // so reopening the panel soon after a load reuses it.
    if (m_store.needsRefresh(*id, now(), freshnessSeconds))
        refresh(*id);
    if (polls())
        m_pollTimer.start();
}

void MenuBarContentView::poll()
{
    // A tick that arrives after hiding or sign-out loads nothing.
    if (const std::optional<qint64> id = visibleAccountId())
        refresh(*id);
}

void MenuBarContentView::refreshNow()
{
    const std::optional<qint64> id =
        m_context.isAuthenticated && m_context.isAuthenticated() && m_context.accountId ? m_context.accountId()
                                                                                         : std::nullopt;
    // An explicit refresh ignores visibility and freshness, but does not overlap a refresh already
    // running.
    if (id && !m_store.isRefreshing())
        refresh(*id);
}

void MenuBarContentView::refresh(qint64 accountId)
{
    // The detached coroutine may outlive this view, so it holds a guarded pointer and returns if
    // the view is gone.
    QPointer<MenuBarContentView> self(this);
    startDetached([self, accountId]() -> QCoro::Task<> {
        if (!self)
            co_return;
        // The ping callback is copied before the await, so the call has its own copy whether or
        // not the view survives the refresh.
        const MenuBarStore::DaemonPing ping = self->m_context.pingDaemon;
        co_await self->m_store.refresh(accountId, self->m_context.client, ping);
    });
}

void MenuBarContentView::rebuild(bool evenIfUnchanged)
{
    const bool signedIn = m_context.isAuthenticated && m_context.isAuthenticated();
    // An existing body for the same sign-in state is kept unless a rebuild is forced.
    if (m_body && signedIn == m_signedInShown && !evenIfUnchanged)
        return;
    m_signedInShown = signedIn;
    if (m_body) {
        // The old body is hidden at once and deleted later, once control returns to the event
        // loop.
        m_body->hide();
        m_body->deleteLater();
    }
    auto *body = new QWidget(this);
    if (signedIn)
        buildSignedIn(body);
    else
        buildSignedOut(body);
    body->setFixedWidth(panelWidth);
    m_layout->addWidget(body);
    m_body = body;
    // The cards are filled straight away. Signed out, m_scroll is null and this does nothing.
    rebuildCards();
}

void MenuBarContentView::buildSignedOut(QWidget *body)
{
    body->setObjectName(QStringLiteral("menuBarSignedOut"));
    auto *column = Layouts::column(body, 12, QMargins(20, 20, 20, 20));
    column->addWidget(new MenuBarAppIcon(56, body), 0, Qt::AlignHCenter);
    auto *title = new QLabel(tr("Orvella"), body);
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(tr("Sign in from the Orvella window to see your agent quota and sessions here."), body);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(hint);
    auto *open = new QPushButton(tr("Open Orvella"), body);
    open->setObjectName(QStringLiteral("menuBarOpenApp"));
    open->setDefault(true);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Signed out, the buttons hide the window and emit directly instead of going through
    // closeAndForward.
    connect(open, &QPushButton::clicked, this, [this] {
        window()->hide();
        Q_EMIT openAppRequested();
    });
    column->addWidget(open, 0, Qt::AlignHCenter);
    auto *quit = new QPushButton(tr("Quit Orvella"), body);
    quit->setObjectName(QStringLiteral("menuBarQuit"));
    quit->setFlat(true);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QPushButton::clicked, this, [this] {
        window()->hide();
        Q_EMIT quitRequested();
    });
    column->addWidget(quit, 0, Qt::AlignHCenter);
    // Clearing these tells syncHeader and rebuildCards that there is no header or card area while
    // signed out.
    m_header = nullptr;
    m_scroll = nullptr;
}

void MenuBarContentView::buildSignedIn(QWidget *body)
{
    body->setObjectName(QStringLiteral("menuBarSignedIn"));
    auto *column = Layouts::column(body, 0);
    m_header = new MenuBarHeader(body);
    // The new header shows the store's current state at once instead of waiting for the next
    // change signal.
    m_header->setStatus(m_store.lastUpdated(), m_store.isRefreshing());
    connect(m_header, &MenuBarHeader::refreshRequested, this, &MenuBarContentView::refreshNow);
    closeAndForward(m_header.data(), &MenuBarHeader::openAppRequested, &MenuBarContentView::openAppRequested);
    column->addWidget(m_header);
    m_scroll = plainScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("menuBarScroll"));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll);
    auto *line = new MenuBarHairline(Qt::Horizontal, body);
    // A layout with no parent widget, inserted below so the hairline sits 12 pixels in from each
    // side.
    auto *inset = Layouts::row(nullptr, -1, QMargins(12, 0, 12, 0));
    inset->addWidget(line);
    column->addLayout(inset);
    m_footer = new MenuBarFooter(body);
    closeAndForward(m_footer.data(), &MenuBarFooter::openAppRequested, &MenuBarContentView::openAppRequested);
    closeAndForward(m_footer.data(), &MenuBarFooter::openSettingsRequested, &MenuBarContentView::openSettingsRequested);
    closeAndForward(m_footer.data(), &MenuBarFooter::quitRequested, &MenuBarContentView::quitRequested);
    column->addWidget(m_footer);
}

void MenuBarContentView::placeCardsInFocusOrder(QWidget *cards)
{
    // The cards are made again after the footer on every load, which put them last in the
    // focus chain: Tab reaches them in reading order, between the header and the footer.
    QWidget *previous = nullptr;
    // The last tab-focusable widget in the header becomes the point the card chain is attached
    // after.
    for (QWidget *widget : m_header->findChildren<QWidget *>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            previous = widget;
    }
    QList<QWidget *> chain;
    for (QWidget *widget : cards->findChildren<QWidget *>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget);
    }
    for (QWidget *widget : m_footer->findChildren<QWidget *>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget);
    }
    // Linking each widget to the one before yields header, then cards, then footer in Tab order.
    for (QWidget *widget : std::as_const(chain)) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void MenuBarContentView::rebuildCards()
{
    // No scroll area means the signed-out body is showing, which has no cards.
    if (!m_scroll)
        return;
    // One moment is taken for all cards, so every relative time in a rebuild is measured from the
    // same instant.
    const QDateTime moment = now();
    // Created without a parent, because the scroll area takes ownership in setWidget below.
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("menuBarCards"));
    cards->setAutoFillBackground(false);
    auto *column = Layouts::column(cards, 12, QMargins(12, 8, 12, 12));
    column->addWidget(new MenuBarQuotaCard(m_store.anthropic(), m_store.codex(), moment, cards));
    auto *sessions = new MenuBarSessionsCard(m_store.sessions(), moment, cards);
    closeAndForward(sessions, &MenuBarSessionsCard::openRequested, &MenuBarContentView::openSessionRequested);
    closeAndForward(sessions, &MenuBarSessionsCard::showAllRequested, &MenuBarContentView::showAllSessionsRequested);
    column->addWidget(sessions);
    column->addWidget(new MenuBarTodayCard(m_store.todaySpend(), cards));
    auto *commands = new MenuBarCommandsCard(m_store.commands(), cards);
    closeAndForward(commands, &MenuBarCommandsCard::openRequested, &MenuBarContentView::openCommandRequested);
    closeAndForward(commands, &MenuBarCommandsCard::showAllRequested, &MenuBarContentView::showAllCommandsRequested);
    column->addWidget(commands);
    // Without a status provider the daemon card shows the unknown, "checking" state.
    auto *daemon = new MenuBarDaemonCard(m_context.daemonStatus ? m_context.daemonStatus() : MenuBarDaemonStatus{}, cards);
    closeAndForward(daemon, &MenuBarDaemonCard::fixRequested, &MenuBarContentView::fixDaemonRequested);
    column->addWidget(daemon);
    // The panel grows with its cards up to the limit, then the cards scroll.
    const int height = std::min(maxScrollHeight, cards->sizeHint().height());
    // Setting a new widget makes the scroll area delete the previous cards widget along with its
    // rows.
    m_scroll->setWidget(cards);
    m_scroll->setFixedHeight(height);
    // This runs last, after the cards exist, so the Tab order includes them.
    placeCardsInFocusOrder(cards);
}

void MenuBarContentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the tint is painted. Cards and labels draw themselves over it without filling their own
    // backgrounds.
    painter.fillRect(rect(), Palette::color(MenuBarColors::panelTint, palette()));
}

#include "moc_MenuBarContentView.cpp"
