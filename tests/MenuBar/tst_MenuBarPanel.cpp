/*
 * Tests the menu bar panel in three layers: the pure quota rules, each card built directly from
 * chosen data, and the whole content view wired to a local service double with a fixed clock.
 * Before each test, init starts a fresh double and a network service pointed at it. After each
 * test, cleanup destroys the panel, then the network service, then the double. makePanel passes
 * lambdas that read fixture fields at call time, so a test changes sign-in state, the clock or
 * resource preference by assigning them, and every request signal the panel emits is logged into
 * m_opened. Tests count the double's logged requests per operation name to check when loading
 * happens.
 */
#include "MenuBar/MenuBarCards.h"
#include "MenuBar/MenuBarContentView.h"
#include "MenuBar/MenuBarQuotaCard.h"

#include "Platform/ResourceUsagePreference.h"
#include "Stores/CodingAgent/RateLimitSnapshot.h"
#include "Services/NetworkService.h"
#include "UI/Badges.h"

#include "ServiceDouble.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QTest>

namespace {

// Fixed UTC instant shared by the helpers and the panel's clock lambda, so relative times and
// reset countdowns are deterministic.
const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
// Operation names used as keys into the service double's request log.
const QString agents = QStringLiteral("FetchActivityCodingAgents");
const QString sessions = QStringLiteral("FetchMenuBarSessions");
const QString commands = QStringLiteral("FetchCommands");

// UTC ISO 8601 with milliseconds, the string form the usage payloads carry for reset and updated
// times.
QString iso(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Reset times are taken as QJsonValue so a test can pass an empty value to give a window no reset;
// updatedAt is always the fixed instant.
CodingAgentStats::AnthropicBlockUsage claude(const QJsonValue &fiveHour, qint64 fiveUsed, const QJsonValue &sevenDay,
                                             qint64 sevenUsed)
{
    return CodingAgentStats::AnthropicBlockUsage(QJsonObject{{"fiveHourUtilization", fiveUsed},
                                                             {"fiveHourResetsAt", fiveHour},
                                                             {"sevenDayUtilization", sevenUsed},
                                                             {"sevenDayResetsAt", sevenDay},
                                                             {"updatedAt", iso(now)}});
}

// Credits default to absent so the no-credits case needs no extra argument.
CodexBlockUsage codex(QList<CodexBlockUsageWindow> windows, const QString &plan,
                      std::optional<CodexUsageCredits> credits = std::nullopt)
{
    CodexBlockUsage usage;
    usage.windows = std::move(windows);
    usage.plan = plan;
    usage.credits = credits;
    usage.updatedAt = iso(now);
    return usage;
}

// Lists all visible label texts first, then the texts of visible buttons that have text;
// visibility is judged against the root's window. Empty label texts are kept.
QStringList visibleTexts(const QWidget *root)
{
    QStringList list;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root->window()))
            list.append(label->text());
    }
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(root->window()) && !button->text().isEmpty())
            list.append(button->text());
    }
    return list;
}

// Ignores visibility and returns texts in findChildren order, which tests index by row position.
QStringList labelsNamed(const QWidget *root, const QString &name)
{
    QStringList list;
    // A clamped label keeps its whole text, however it is cut on screen.
    for (const QLabel *label : root->findChildren<QLabel *>(name))
        list.append(label->text());
    return list;
}

// The title is derived from the id; project and start are optional so tests can drop either part
// of the subtitle.
RecentSessionSummary session(const QString &id, std::optional<QString> project, std::optional<QDateTime> start,
                             double cost, qint64 tokens)
{
    RecentSessionSummary summary;
    summary.sessionId = id;
    summary.title = QStringLiteral("Session ") + id;
    summary.projectName = std::move(project);
    summary.startTime = std::move(start);
    summary.costUsd = cost;
    summary.tokens = tokens;
    return summary;
}

// A preference whose answer the test controls. set emits the change signal so a live panel reacts;
// init writes the field directly because no panel exists yet.
class FixedResourceUsage : public ResourceUsagePreference
{
public:
    bool reduced = false;
    bool prefersReducedResources() const override { return reduced; }
    void set(bool value)
    {
        reduced = value;
        Q_EMIT prefersReducedResourcesChanged();
    }
};


} // namespace

class tst_MenuBarPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init before and cleanup after every test function.
    void init();
    void cleanup();

    void quotaRowRules_data();
    void quotaRowRules();
    void quotaCardBlocks();
    void codexLabelsAndCredits();
    void sessionsCardRows();
    void todayCommandsAndDaemonCards();
    void headerStatusAndRefreshButton();
    void openingLoadsAndTheFreshnessRule();
    void pollsOnlyWhileShownAndNotReduced();
    void signingOutEmptiesThePanel();
    void actingClosesThePanel_data();
    void actingClosesThePanel();
    void tabFollowsReadingOrder();
    void renderings();

private:
    MenuBarContentView *makePanel();
    qsizetype requestCount(const QString &operation) const { return m_service->requests(operation).size(); }

    // Destroyed in reverse order (panel, network, service), which matches the explicit teardown in
    // cleanup.
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<MenuBarContentView> m_panel;
    // A plain member that outlives every panel, which only receives its address.
    FixedResourceUsage m_resourceUsage;
    QDateTime m_now;
    // Read through the makePanel lambdas on each call, so later assignments change what the panel
    // sees.
    bool m_signedIn = true;
    int m_pings = 0;
    // Tags of the panel requests seen since init, in emission order.
    QStringList m_opened;
};

void tst_MenuBarPanel::init()
{
    m_service = std::make_unique<ServiceDouble>();
    // Port 0 lets the system pick a free port; the network service uses the double's base URL and
    // a token provider that always returns the same token.
    QVERIFY(m_service->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_service->baseUrl());
    m_now = now;
    m_signedIn = true;
    m_pings = 0;
    m_opened.clear();
    m_resourceUsage.reduced = false;
}

void tst_MenuBarPanel::cleanup()
{
    // The panel goes first and events are processed so anything its teardown queued runs while the
    // network service and double still exist.
    m_panel.reset();
    QApplication::processEvents();
    m_network.reset();
    m_service.reset();
}

MenuBarContentView *tst_MenuBarPanel::makePanel()
{
    // Context in order: network service, signed-in predicate, an optional number present only
    // while signed in, resource preference, an async step that counts pings, a daemon status that
    // always reports running, and the clock.
    m_panel = std::make_unique<MenuBarContentView>(MenuBarContext{
        *m_network,
        [this] { return m_signedIn; },
        [this] { return m_signedIn ? std::optional<qint64>(1842) : std::nullopt; },
        &m_resourceUsage,
        [this]() -> QCoro::Task<> {
            ++m_pings;
            co_return;
        },
        [] { return MenuBarDaemonStatus{MenuBarDaemonStatus::Kind::running, QStringLiteral("3 ms")}; },
        [this] { return m_now; },
    });
    MenuBarContentView *panel = m_panel.get();
    // Maps each no-argument request signal to a fixed tag in m_opened; session opens log the id
    // with "+window" when a new window is asked for, and command opens log the id.
    const auto record = [this, panel](void (MenuBarContentView::*request)(), const char *what) {
        connect(panel, request, this, [this, what] { m_opened.append(what); });
    };
    record(&MenuBarContentView::openAppRequested, "app");
    record(&MenuBarContentView::openSettingsRequested, "settings");
    connect(panel, &MenuBarContentView::openSessionRequested, this,
            [this](const QString &id, bool newWindow) { m_opened.append(id + (newWindow ? "+window" : "")); });
    record(&MenuBarContentView::showAllSessionsRequested, "sessions");
    connect(panel, &MenuBarContentView::openCommandRequested, this,
            [this](qint64 id) { m_opened.append(QString::number(id)); });
    record(&MenuBarContentView::showAllCommandsRequested, "commands");
    record(&MenuBarContentView::fixDaemonRequested, "fix");
    record(&MenuBarContentView::quitRequested, "quit");
    return panel;
}

void tst_MenuBarPanel::quotaRowRules_data()
{
    // Each row gives a used percentage, the expected percent left and the expected tint name.
    QTest::addColumn<qint64>("used");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("tint");
    // Out-of-range input clamps: 120 gives 0 left and -5 gives 100. The boundaries are 50 success,
    // 51 warning, 89 warning, 90 danger.
    QTest::newRow("120") << qint64(120) << 0 << "danger";
    QTest::newRow("-5") << qint64(-5) << 100 << "success";
    QTest::newRow("50") << qint64(50) << 50 << "success";
    QTest::newRow("51") << qint64(51) << 49 << "warning";
    QTest::newRow("89") << qint64(89) << 11 << "warning";
    QTest::newRow("90") << qint64(90) << 10 << "danger";
}

void tst_MenuBarPanel::quotaRowRules()
{
    QFETCH(qint64, used);
    QFETCH(int, left);
    QFETCH(QString, tint);
    QCOMPARE(MenuBarQuota::percentLeft(used), left);
    // Maps the tint name onto the palette colour the rule should return.
    const AdaptiveColor expected = tint == "danger" ? Palette::danger : tint == "warning" ? Palette::warning : Palette::success;
    QCOMPARE(MenuBarQuota::tint(used), expected);
}

void tst_MenuBarPanel::quotaCardBlocks()
{
    // With neither block, the card shows one hint row and uses the taller 10-pixel vertical
    // margins.
    MenuBarQuotaCard none(std::nullopt, std::nullopt, now);
    QCOMPARE(labelsNamed(&none, "menuBarEmptyRow"), QStringList{"Run Claude Code or Codex with Orvella to see limits."});
    QCOMPARE(none.contentLayout()->contentsMargins(), QMargins(12, 10, 12, 10));
    QCOMPARE(none.titleLabel()->text(), "AGENT QUOTA");

    // The five-hour reset is one minute past and the seven-day reset is 4h 12m 30s ahead. Only the
    // 7-Day row shows, the seconds are dropped, and 37 used reads as 63% left. A single block has
    // no divider and 4-pixel margins.
    const auto pastAndFuture = claude(iso(now.addSecs(-60)), 10, iso(now.addSecs(4 * 3600 + 12 * 60 + 30)), 37);
    MenuBarQuotaCard claudeOnly(pastAndFuture, std::nullopt, now);
    QCOMPARE(labelsNamed(&claudeOnly, "menuBarQuotaLabel"), QStringList{"7-Day"});
    QCOMPARE(labelsNamed(&claudeOnly, "menuBarQuotaReset"), QStringList{"Resets in 4h 12m"});
    QCOMPARE(labelsNamed(&claudeOnly, "menuBarQuotaLeft"), QStringList{"63% left"});
    QVERIFY(!claudeOnly.findChild<QWidget *>("menuBarQuotaDivider"));
    QCOMPARE(claudeOnly.contentLayout()->contentsMargins(), QMargins(12, 4, 12, 4));

    // A past five-hour reset and no seven-day reset leave no rows, so the hint row returns.
    const auto bothPast = claude(iso(now.addSecs(-60)), 10, QJsonValue(), 0);
    MenuBarQuotaCard pastOnly(bothPast, std::nullopt, now);
    QCOMPARE(labelsNamed(&pastOnly, "menuBarEmptyRow").size(), 1);

    // With both blocks there is a divider between them. The second reset, 2 days 3 hours 1 minute
    // ahead, reads "2d 3h" because minutes drop once days appear. The plan "pro" becomes the badge
    // "Pro".
    MenuBarQuotaCard both(pastAndFuture, codex({{"rate_limit:primary", "", 22, iso(now.addDays(2).addSecs(3 * 3600 + 60)), 300}}, "pro"), now);
    QVERIFY(both.findChild<QWidget *>("menuBarQuotaDivider"));
    QCOMPARE(labelsNamed(&both, "menuBarQuotaReset"), QStringList({"Resets in 4h 12m", "Resets in 2d 3h"}));
    QCOMPARE(both.findChild<CapsuleBadge *>("menuBarPlanBadge")->title(), "Pro");
}

void tst_MenuBarPanel::codexLabelsAndCredits()
{
    // The last field, 300 or 10080, matches five hours or seven days counted in minutes. The
    // review window's label has surrounding spaces that the expected labels show trimmed.
    const QList<CodexBlockUsageWindow> windows{
        {"code_review_rate_limit:primary", " Weekly review ", 0, std::nullopt, 10080},
        {"rate_limit:secondary", "Weekly limit", 64, iso(now.addSecs(-10)), 10080},
        {"rate_limit:primary", "5 hour limit", 22, std::nullopt, 300},
    };
    QStringList labels;
    for (const MenuBarQuotaWindow &window : MenuBarQuota::codexWindows(codex(windows, "")))
        labels.append(window.label);
    // Output order differs from input: primary, then secondary, then the review window.
    QCOMPARE(labels, QStringList({"5-Hour", "7-Day", "Weekly review 7-Day"}));
    MenuBarQuotaCard card(std::nullopt, codex(windows, ""), now);
    // A past reset keeps its row without the countdown; an empty plan shows no badge.
    QCOMPARE(labelsNamed(&card, "menuBarQuotaReset").size(), 0);
    QVERIFY(!card.findChild<CapsuleBadge *>("menuBarPlanBadge"));

    using Status = std::optional<CodexCreditStatus>;
    // With the second flag set the status is unlimited despite a "0" balance. With the first flag
    // set, " +0.00 " counts as no credits, "12.5" is kept as the balance, and absent credits give
    // no status at all.
    QCOMPARE(MenuBarQuota::codexCredits(codex({}, "plus", CodexUsageCredits{false, true, "0"})), Status(CodexCreditStatus::unlimited()));
    QCOMPARE(MenuBarQuota::codexCredits(codex({}, "plus", CodexUsageCredits{true, false, " +0.00 "})), Status(CodexCreditStatus::none()));
    QCOMPARE(MenuBarQuota::codexCredits(codex({}, "plus", CodexUsageCredits{true, false, "12.5"})),
             Status(CodexCreditStatus::makeBalance("12.5")));
    QCOMPARE(MenuBarQuota::codexCredits(codex({}, "plus")), Status());
    // Credits alone produce the credit badge and no quota rows.
    MenuBarQuotaCard creditsOnly(std::nullopt, codex({}, "plus", CodexUsageCredits{false, true, "0"}), now);
    QCOMPARE(creditsOnly.findChild<CapsuleBadge *>("menuBarCreditBadge")->title(), "Unlimited credits");
    QCOMPARE(labelsNamed(&creditsOnly, "menuBarQuotaLabel").size(), 0);
}

void tst_MenuBarPanel::sessionsCardRows()
{
    QStringList opened;
    const auto onOpen = [&opened](const QString &id, bool window) { opened.append(id + (window ? "+window" : "")); };
    int showAll = 0;
    // Even an empty sessions card offers Show All, and it emits once per click.
    MenuBarSessionsCard empty({}, now);
    connect(&empty, &MenuBarSessionsCard::showAllRequested, this, [&showAll] { ++showAll; });
    QCOMPARE(labelsNamed(&empty, "menuBarEmptyRow"), QStringList{"No coding agent sessions yet"});
    empty.findChild<QAbstractButton *>("menuBarShowAll")->click();
    QCOMPARE(showAll, 1);

    // a started five minutes ago with a project; b starts ten minutes in the future; c and d have
    // no start; d's project is an empty string rather than absent.
    std::vector<RecentSessionSummary> list{
        session("a", QStringLiteral("orvella"), now.addSecs(-300), 0.004, 999),
        session("b", std::nullopt, now.addSecs(600), 0, 1234),
        session("c", std::nullopt, std::nullopt, 12.5, 5),
        session("d", QString(), std::nullopt, 0.01, 5),
        session("e", std::nullopt, std::nullopt, 1, 5),
        session("f", std::nullopt, std::nullopt, 1, 5),
    };
    MenuBarSessionsCard card(list, now);
    connect(&card, &MenuBarSessionsCard::openRequested, this, onOpen);
    QCOMPARE(card.rows().size(), 6);
    const QStringList subtitles = labelsNamed(&card, "sessionSubtitle");
    QCOMPARE(subtitles[0], "orvella · " + abbreviatedRelativeTime(now.addSecs(-300), now));
    QCOMPARE(subtitles[1], abbreviatedRelativeTime(now, now)); // a future start reads as now
    // No project and no start give an empty subtitle, and an empty project string behaves like an
    // absent one.
    QCOMPARE(subtitles[2], "");
    QCOMPARE(subtitles[3], "");
    // Costs under a cent read "<$0.01", zero reads "$0.00", and others use two decimals.
    QCOMPARE(labelsNamed(&card, "sessionCost").mid(0, 4), QStringList({"<$0.01", "$0.00", "$12.50", "$0.01"}));
    // Token counts under 1000 print as-is; 1234 shortens to "1.2K".
    QCOMPARE(labelsNamed(&card, "sessionTokens").mid(0, 2), QStringList({"999", "1.2K"}));

    // The card is sized and shown so mouse clicks land on real row geometry.
    card.resize(380, 400);
    card.show();
    QTest::mouseClick(card.rows()[0], Qt::LeftButton);
    // Alt-click asks for a new window, while Shift-click is a plain open.
    QTest::mouseClick(card.rows()[1], Qt::LeftButton, Qt::AltModifier);
    QTest::mouseClick(card.rows()[2], Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(opened, QStringList({"a", "b+window", "c"}));
    QCOMPARE(card.rows()[0]->toolTip().contains("Alt-click opens a new window"), true);

    // Emitting the signal directly builds the menu as a child of the row without a real
    // right-click.
    Q_EMIT card.rows()[3]->customContextMenuRequested(QPoint(2, 2));
    auto *menu = card.rows()[3]->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), "Open in New Window");
    menu->actions()[0]->trigger();
    QCOMPARE(opened.last(), "d+window");
    // The clipboard is preset so the later comparison proves the copy action wrote the id.
    QApplication::clipboard()->setText("something else");
    QCOMPARE(menu->actions()[1]->text(), "Copy Session ID");
    menu->actions()[1]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "d");
    menu->close();
}

void tst_MenuBarPanel::todayCommandsAndDaemonCards()
{
    // With no spend, both figures show an em dash.
    MenuBarTodayCard nothing(std::nullopt);
    QCOMPARE(labelsNamed(&nothing, "todayTokens"), QStringList{"—"});
    QCOMPARE(labelsNamed(&nothing, "todayCost"), QStringList{"—"});
    MenuBarTodayCard today(TodaySpendCalculator::Spend{1234, 0.004});
    QCOMPARE(labelsNamed(&today, "todayTokens"), QStringList{"1.2K"});
    QCOMPARE(labelsNamed(&today, "todayCost"), QStringList{"<$0.01"});

    MenuBarCommandsCard empty({});
    QCOMPARE(labelsNamed(&empty, "menuBarEmptyRow"), QStringList{"No commands yet"});
    QVERIFY(empty.findChild<QAbstractButton *>("menuBarShowAll"));
    QList<RecentCommandSummary> list;
    // Seven commands: id 1 exits 0, id 2 exits 130, the rest -1. The card keeps only five rows.
    for (qint64 id = 1; id <= 7; ++id)
        list.append({id, QStringLiteral("make -j8 target%1").arg(id), id == 1 ? 0 : id == 2 ? 130 : -1});
    QList<qint64> opened;
    MenuBarCommandsCard card(list);
    connect(&card, &MenuBarCommandsCard::openRequested, this, [&opened](qint64 id) { opened.append(id); });
    QCOMPARE(card.rows().size(), 5);
    QCOMPARE(card.contentLayout()->contentsMargins(), QMargins(6, 6, 6, 6));
    // Exit 0 reads "Succeeded"; any other status, negative included, reads "Exited with status N".
    QCOMPARE(card.rows()[0]->accessibleDescription(), "Succeeded");
    QCOMPARE(card.rows()[1]->accessibleDescription(), "Exited with status 130");
    QCOMPARE(card.rows()[2]->accessibleDescription(), "Exited with status -1");
    QCOMPARE(card.rows()[1]->findChild<MenuBarStatusDot *>()->color(), Palette::danger);
    QCOMPARE(card.rows()[0]->findChild<MenuBarStatusDot *>()->color(), Palette::success);
    card.rows()[1]->click();
    QCOMPARE(opened, QList<qint64>{2});
    // The fifth row's only menu action copies its command text.
    Q_EMIT card.rows()[4]->customContextMenuRequested(QPoint(2, 2));
    auto *menu = card.rows()[4]->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions()[0]->text(), "Copy Command");
    menu->actions()[0]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "make -j8 target5");
    menu->close();

    // A running daemon joins state and detail with a middle dot. A stopped one moves the detail to
    // the tooltip and offers Fix, and a default status shows the checking text with no Fix button.
    MenuBarDaemonCard running({MenuBarDaemonStatus::Kind::running, "3 ms"});
    QCOMPARE(labelsNamed(&running, "daemonText"), QStringList{"Running · 3 ms"});
    int fixes = 0;
    MenuBarDaemonCard stopped({MenuBarDaemonStatus::Kind::stopped, "Daemon socket connection timed out"});
    connect(&stopped, &MenuBarDaemonCard::fixRequested, this, [&fixes] { ++fixes; });
    QCOMPARE(labelsNamed(&stopped, "daemonText"), QStringList{"Not responding"});
    QVERIFY(stopped.findChild<QLabel *>("daemonText")->toolTip().contains("Daemon socket connection timed out"));
    stopped.findChild<QAbstractButton *>("daemonFix")->click();
    QCOMPARE(fixes, 1);
    MenuBarDaemonCard unknown({});
    QCOMPARE(labelsNamed(&unknown, "daemonText"), QStringList{"Checking the daemon…"});
    QVERIFY(!unknown.findChild<QAbstractButton *>("daemonFix"));
}

void tst_MenuBarPanel::headerStatusAndRefreshButton()
{
    int refreshes = 0;
    // The header starts enabled with "Not updated yet". While updating, the refresh button is
    // disabled, so clicks emit nothing until setStatus is called with a time and false.
    MenuBarHeader header;
    connect(&header, &MenuBarHeader::refreshRequested, this, [&refreshes] { ++refreshes; });
    QCOMPARE(header.statusLabel()->text(), "Not updated yet");
    QVERIFY(header.refreshButton()->isEnabled());
    header.setStatus(std::nullopt, true);
    QCOMPARE(header.statusLabel()->text(), "Updating…");
    QVERIFY(!header.refreshButton()->isEnabled());
    header.refreshButton()->click();
    QCOMPARE(refreshes, 0);
    header.setStatus(now, false);
    QVERIFY(header.statusLabel()->text().startsWith("Updated "));
    header.refreshButton()->click();
    QCOMPARE(refreshes, 1);
}

void tst_MenuBarPanel::openingLoadsAndTheFreshnessRule()
{
    // Loading waits for the first show, which fetches each of the three operations once and runs
    // the ping step once.
    MenuBarContentView *panel = makePanel();
    QCOMPARE(requestCount(agents), 0); // nothing loads while hidden
    panel->show();
    QTRY_VERIFY(panel->store().lastUpdated().has_value());
    QCOMPARE(requestCount(agents), 1);
    QCOMPARE(requestCount(sessions), 1);
    QCOMPARE(requestCount(commands), 1);
    QCOMPARE(m_pings, 1);
    QTRY_COMPARE(panel->findChild<MenuBarSessionsCard *>()->rows().size(), 5);

    panel->hide();
    // 59 seconds later a reopen does not refetch; at 61 seconds it does, so the freshness limit
    // lies between the two.
    m_now = now.addSecs(59);
    panel->show();
    // Events are processed first so any load could have started before asserting that none did.
    QApplication::processEvents();
    QCOMPARE(requestCount(agents), 1);

    panel->hide();
    m_now = now.addSecs(61);
    panel->show();
    QTRY_COMPARE(requestCount(agents), 2);
    QTRY_COMPARE(panel->store().lastUpdated(), now.addSecs(61));
}

void tst_MenuBarPanel::pollsOnlyWhileShownAndNotReduced()
{
    // Both timers stay off until the panel is shown and its first load has finished; then polling
    // runs every 5 minutes and the timeline every 30 seconds.
    MenuBarContentView *panel = makePanel();
    QVERIFY(!panel->pollTimer().isActive());
    QVERIFY(!panel->timelineTimer().isActive());
    panel->show();
    QTRY_VERIFY(panel->store().lastUpdated().has_value());
    QVERIFY(panel->pollTimer().isActive());
    QCOMPARE(panel->pollTimer().interval(), 300'000);
    QVERIFY(panel->timelineTimer().isActive());
    QCOMPARE(panel->timelineTimer().interval(), 30'000);
    // What the timer runs: a reload without asking for freshness.
    m_now = now.addSecs(300);
    panel->poll();
    QTRY_COMPARE(requestCount(agents), 2);

    // A reduced-resources preference stops polling, clearing it restarts polling while shown, and
    // hiding stops both timers.
    m_resourceUsage.set(true);
    QVERIFY(!panel->pollTimer().isActive());
    m_resourceUsage.set(false);
    QVERIFY(panel->pollTimer().isActive());
    panel->hide();
    QVERIFY(!panel->pollTimer().isActive());
    QVERIFY(!panel->timelineTimer().isActive());
}

void tst_MenuBarPanel::signingOutEmptiesThePanel()
{
    MenuBarContentView *panel = makePanel();
    panel->show();
    QTRY_VERIFY(panel->store().lastUpdated().has_value());
    // accountChanged rereads the signed-in predicate. Signing out clears the store and stops
    // polling; the sign-in prompt may appear only after event processing, hence QTRY.
    m_signedIn = false;
    panel->accountChanged();
    QVERIFY(!panel->store().lastUpdated());
    QVERIFY(panel->store().sessions().empty());
    QVERIFY(!panel->pollTimer().isActive());
    QTRY_VERIFY(visibleTexts(panel).contains("Sign in from the Orvella window to see your agent quota and sessions here."));
    // Quit stays usable while signed out.
    panel->findChild<QAbstractButton *>("menuBarQuit")->click();
    QCOMPARE(m_opened, QStringList{"quit"});
}

void tst_MenuBarPanel::actingClosesThePanel_data()
{
    // Each row names the container object, the control inside it and the expected tag.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");
    QTest::newRow("show all sessions") << "menuBarSessionsCard" << "menuBarShowAll" << "sessions";
    QTest::newRow("show all commands") << "menuBarCommandsCard" << "menuBarShowAll" << "commands";
    QTest::newRow("open the application") << "menuBarHeader" << "menuBarOpenApp" << "app";
    // An empty control means clicking the first session row; no tag is checked because the id
    // comes from the double's data.
    QTest::newRow("a session") << "menuBarSessionsCard" << "" << "";
}

// The panel stayed open over the window that "Show All" had brought forward.
void tst_MenuBarPanel::actingClosesThePanel()
{
    QFETCH(QString, container);
    QFETCH(QString, control);
    QFETCH(QString, opened);
    MenuBarContentView *panel = makePanel();
    // Shown as a popup; each action must log exactly one request and hide the panel.
    panel->setWindowFlags(Qt::Popup);
    panel->show();
    QTRY_COMPARE(panel->findChild<MenuBarSessionsCard *>()->rows().size(), 5);
    auto *parent = panel->findChild<QWidget *>(container);
    QVERIFY(parent);
    QAbstractButton *button = control.isEmpty() ? panel->findChild<MenuBarSessionsCard *>()->rows().first()
                                                : parent->findChild<QAbstractButton *>(control);
    QVERIFY(button);
    button->click();
    QCOMPARE(m_opened.size(), 1);
    if (!opened.isEmpty())
        QCOMPARE(m_opened.first(), opened);
    QVERIFY(!panel->isVisible());
}

// Tab goes from the header through the cards' rows to the footer's Open, Settings and Quit: the
// cards, made again on every load, came after the footer.
void tst_MenuBarPanel::tabFollowsReadingOrder()
{
    MenuBarContentView *panel = makePanel();
    panel->show();
    QTRY_COMPARE(panel->findChild<MenuBarSessionsCard *>()->rows().size(), 5);
    auto *cards = panel->findChild<QWidget *>(QStringLiteral("menuBarCards"));
    auto *footer = panel->findChild<MenuBarFooter *>();
    QVERIFY(cards && footer);
    QWidget *firstRow = panel->findChild<MenuBarSessionsCard *>()->rows().first();
    int rowAt = -1;
    int footerAt = -1;
    int step = 0;
    // Walks the focus chain from the header back to itself, capped at 1000 steps in case it never
    // returns. It records where the first session row and the first tab-focusable footer widget
    // appear.
    QWidget *widget = panel->header();
    do {
        widget = widget->nextInFocusChain();
        if (widget == firstRow && rowAt < 0)
            rowAt = step;
        if (footer->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && footerAt < 0)
            footerAt = step;
        ++step;
    } while (widget != panel->header() && step < 1000);
    QVERIFY(rowAt >= 0);
    QVERIFY(footerAt >= 0);
    QVERIFY2(rowAt < footerAt, qPrintable(QStringLiteral("row at %1, footer at %2").arg(rowAt).arg(footerAt)));
}

void tst_MenuBarPanel::renderings()
{
    // Renders signed out first, then signs in and renders after the load, then renders a
    // dark-palette variant.
    m_signedIn = false;
    MenuBarContentView *panel = makePanel();
    panel->show();
    QApplication::processEvents();
    Screenshots::save(panel, "menubar-signed-out");
    m_signedIn = true;
    panel->accountChanged();
    QTRY_VERIFY(panel->store().lastUpdated().has_value());
    QTRY_COMPARE(panel->findChild<MenuBarSessionsCard *>()->rows().size(), 5);
    QApplication::processEvents();
    // Resizes to the filled cards before capturing.
    panel->adjustSize();
    Screenshots::save(panel, "menubar-signed-in");
    const QPalette light = QApplication::palette();
    QApplication::setPalette(screenshotPalette(true));
    QApplication::processEvents();
    Screenshots::save(panel, "menubar-signed-in-dark");
    // Restores the original palette so later renders and tests see it unchanged.
    QApplication::setPalette(light);
    QVERIFY(panel->findChild<MenuBarQuotaCard *>());
}

// QTEST_MAIN provides the QApplication that widgets need; the moc include is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_MenuBarPanel)
#include "tst_MenuBarPanel.moc"
