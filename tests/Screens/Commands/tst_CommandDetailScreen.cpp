/*
 * Tests the command detail screen and the pieces it is built from, against the command fixture's
 * service double. Whole-screen tests go through show, which places the screen in a store host that
 * lives until cleanup; the screen gets its CommandDetailStore from the registry, which lets the
 * account-switch test replace it. Other tests build a store, a visibility picker, a header or the
 * detail grids directly over JSON made by the detail helper, and check which rows, badges and
 * texts appear.
 */
#include "CommandsScreenFixture.h"
#include "TaskRunner.h"

#include "Screens/Commands/CommandDetailGrid.h"
#include "Screens/Commands/CommandDetailGrids.h"
#include "Screens/Commands/CommandDetailScreen.h"
#include "Screens/Commands/CommandHeader.h"
#include "Screens/Commands/CommandLocationMap.h"
#include "Screens/Commands/CommandVisibilityPicker.h"

#include "Stores/Commands/CommandDetailStore.h"
#include "UI/Badges.h"
#include "UI/CodeBlock.h"
#include "UI/ErrorAlert.h"
#include "UI/KeyValueGrid.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"
#include "UI/StoreHost.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace CommandDetailScreenTests {

namespace {

// The labels of a grid's rows, in order.
QStringList rowLabels(const KeyValueGrid *grid)
{
    QStringList labels;
    auto *layout = qobject_cast<QGridLayout *>(grid->layout());
    // A grid without a grid layout gives an empty list; the row labels sit in column 0.
    for (int row = 0; layout && row < layout->rowCount(); ++row) {
        if (QLayoutItem *item = layout->itemAtPosition(row, 0)) {
            // Rows that do not apply are kept hidden.
            auto *label = qobject_cast<QLabel *>(item->widget());
            if (label && !label->isHidden())
                labels.append(label->text());
        }
    }
    return labels;
}

// Builds a detail from a base command, replacing its keys with the given overrides. The base has
// an empty terminal, multiplexer, OS version and CLI version, a zero bundle id, exit code 127 and
// an end time earlier than its start; the grid and header tests rely on these values.
CommandDetail detail(const QJsonObject &overrides)
{
    QJsonObject command{{"command", "make -j8"},
                        {"originalCommand", "make -j8"},
                        {"mainCommand", "make"},
                        {"host", QJsonObject{{"hostname", "devbox-01"}, {"alias", "devbox-01"}}},
                        {"username", "maya"},
                        {"time", 1797240420000.0},
                        {"endTime", 1797240000000.0},
                        {"result", 127},
                        {"shell", "nu"},
                        {"terminal", ""},
                        {"multiplexer", ""},
                        {"os", "linux"},
                        {"osVersion", ""},
                        {"cliVersion", ""},
                        {"bundleId", 0.0},
                        {"cliEngine", "file"},
                        {"fromDaemon", false},
                        {"isEncrypted", true}};
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        command.insert(it.key(), it.value());
    return CommandDetail(command);
}

} // namespace

class tst_CommandDetailScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsALoadedCommandWithItsMap();
    void unknownCommandIsNotFound();
    void pickerChangesTheLevelAndReportsAFailure();
    void segmentedPickerFollowsTheStore();
    void gridsLeaveOutWhatIsMissing();
    void headerOfAFailedCommand();
    void favoriteIsYesOrNo();
    void followsTheRegistrysAccount();

private:
    // The page in its store host, shown; the host lives until the test's cleanup.
    CommandDetailScreen *show(qint64 id);

    CommandsScreenFixture m_fixture;
    // Owns the shown screen; it is reset in cleanup before the fixture stops.
    std::unique_ptr<StoreHostBase> m_host;
};

void tst_CommandDetailScreen::init()
{
    QVERIFY(m_fixture.start());
}

void tst_CommandDetailScreen::cleanup()
{
    // The host, and with it the screen and its hold on the store, goes first. Pending deletions
    // then run before the fixture releases the network service.
    m_host.reset();
    QApplication::processEvents();
    m_fixture.stop();
}

CommandDetailScreen *tst_CommandDetailScreen::show(qint64 id)
{
    // The new host is owned by m_host; its content is the screen itself.
    m_host.reset(CommandDetailScreen::host(m_fixture.environment(), id));
    m_host->resize(1100, 900);
    m_host->show();
    return qobject_cast<CommandDetailScreen *>(m_host->content());
}

// The page shares the registry's store of its command, and is made anew over the next account's
// store when the registry resets: nothing of the first account's command stays on screen.
void tst_CommandDetailScreen::followsTheRegistrysAccount()
{
    // The QPointer turns null once the first screen has been deleted after the account switch.
    QPointer<CommandDetailScreen> screen = show(918442);
    QVERIFY(screen);
    // The factory returns null, so this only finds the existing store that the screen shares. The
    // copy is released afterwards, so the test itself does not keep the first account's store.
    std::shared_ptr<CommandDetailStore> shared = m_fixture.registry->store<CommandDetailStore>(
        CommandDetailStore::registryKey(918442), [] { return nullptr; });
    QCOMPARE(&screen->store(), shared.get());
    QTRY_COMPARE(screen->titleLabel()->text(), QStringLiteral("git"));
    shared.reset();

    // Resetting to another account makes the host build a new screen. It starts with the
    // placeholder title "Command" until its own store loads.
    m_fixture.registry->reset(2001);
    auto *next = qobject_cast<CommandDetailScreen *>(m_host->content());
    QVERIFY(next && next != screen);
    QCOMPARE(next->titleLabel()->text(), QStringLiteral("Command"));
    QCOMPARE(&next->store(), m_fixture.registry->store<CommandDetailStore>(CommandDetailStore::registryKey(918442), [] {
        return nullptr;
    }).get());
    // The old screen is deleted later, not within the reset, so the check waits.
    QTRY_VERIFY(!screen);
    QTRY_COMPARE(next->titleLabel()->text(), QStringLiteral("git"));
}

void tst_CommandDetailScreen::showsALoadedCommandWithItsMap()
{
    auto screen = show(918442);
    // Until the command loads, the title is the placeholder "Command".
    QCOMPARE(screen->titleLabel()->text(), QStringLiteral("Command"));
    QTRY_VERIFY(screen->store().resource().state().hasValue());
    QCOMPARE(screen->titleLabel()->text(), QStringLiteral("git"));
    QVERIFY(screen->subtitleLabel()->text().contains(QStringLiteral("2026")));
    // The kit's header: the picker, then the share menu, then Refresh.
    QList<QObject *> toolItems;
    QToolBar *toolbar = screen->header()->toolbar();
    // Hidden actions are skipped, so the list holds the visible items in toolbar order.
    for (QAction *action : toolbar->actions()) {
        if (!action->isVisible())
            continue;
        // Widgets stand for themselves; plain actions for the button the toolbar made for them.
        auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action));
        if (button && button->defaultAction() == action)
            toolItems.append(action);
        else
            toolItems.append(toolbar->widgetForAction(action));
    }
    QCOMPARE(toolItems, (QList<QObject *>{screen->visibilityPicker(), screen->shareMenu(), screen->refresh()->action()}));
    auto *map = screen->findChild<CommandLocationMap *>();
    QVERIFY(map);
    QCOMPARE(map->title(), QStringLiteral("Berlin, Berlin, Germany"));
    QCOMPARE(map->accessibleName(), QStringLiteral("Map of Berlin, Berlin, Germany"));
    // The map ignores the mouse and cannot be panned; its camera is fixed on the command's
    // location.
    QVERIFY(map->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The kit's world map, fixed on an 8-by-8-degree region around the place.
    QVERIFY(!map->isInteractive());
    QCOMPARE(map->camera().longitudeSpan, CommandLocationMap::kSpanDegrees);
    QCOMPARE(map->camera().latitude, map->coordinate().latitude);
    QVERIFY(screen->findChild<QWidget *>(QStringLiteral("metadataCard")));
    QCOMPARE(screen->findChild<CodeBlock *>(QStringLiteral("originalCode"))->code(), QStringLiteral("glo"));
    QVERIFY(!screen->findChild<QLabel *>(QStringLiteral("startLabel")));

    // aboutToShow is emitted by hand, so the share menu fills its actions as it would when opened.
    screen->shareMenu()->shareMenu()->aboutToShow();
    QStringList items;
    for (QAction *action : screen->shareMenu()->shareMenu()->actions())
        items.append(action->text());
    QVERIFY2(items.contains(QStringLiteral("Copy Command")), qPrintable(items.join(", ")));
    screen->copyCommand();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("git log --oneline -20"));
    // The web URL's path is made from the fixture's login and the command id.
    QCOMPARE(screen->webURL()->path(), QStringLiteral("/users/mchen/commands/918442"));
    Screenshots::save(screen, QStringLiteral("command-detail"));
}

void tst_CommandDetailScreen::unknownCommandIsNotFound()
{
    // With no login and an unknown id, the store ends Empty, the screen has no web URL and the
    // picker stays disabled.
    m_fixture.login.clear();
    auto screen = show(12);
    QTRY_VERIFY(screen->store().resource().state().isEmpty());
    QStringList shown;
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (label->isVisibleTo(screen))
            shown.append(label->text());
    }
    QVERIFY2(shown.contains(QStringLiteral("Command Not Found")), qPrintable(shown.join(", ")));
    QVERIFY(shown.contains(QStringLiteral("This command doesn't exist or was deleted.")));
    QCOMPARE(screen->titleLabel()->text(), QStringLiteral("Command"));
    QCOMPARE(screen->webURL(), std::optional<QUrl>());
    QVERIFY(!screen->visibilityPicker()->isEnabled());
    Screenshots::save(screen, QStringLiteral("command-not-found"));
}

void tst_CommandDetailScreen::pickerChangesTheLevelAndReportsAFailure()
{
    auto screen = show(918442);
    QTRY_VERIFY(screen->store().resource().state().hasValue());
    CommandVisibilityPicker *picker = screen->visibilityPicker();
    QVERIFY(picker->isEnabled());
    QCOMPARE(picker->toolTip(), QStringLiteral("Anyone signed in to Orvella can see this command."));
    QStringList items;
    for (QAction *action : picker->levelMenu()->actions())
        items.append(action->text());
    QCOMPARE(items, (QStringList{"Private", "Signed-In Users", "Public"}));

    // The new level shows at once and the picker is disabled; the subtitle reads "Updating…" until
    // the change is answered.
    picker->choose(ShareLevel::public_);
    // The new level shows at once while the change runs, and the control waits for it.
    QCOMPARE(picker->toolTip(), QStringLiteral("Anyone with the link can see this command."));
    QVERIFY(!picker->isEnabled());
    QCOMPARE(screen->subtitleLabel()->text(), QStringLiteral("Updating…"));
    QTRY_VERIFY(picker->isEnabled());
    QCOMPARE(screen->store().shareLevel(), ShareLevel::public_);
    QVERIFY(!screen->subtitleLabel()->text().startsWith(QStringLiteral("Updating")));

    // The next change is answered with a GraphQL error. An alert shows its message, and the level
    // returns to public.
    m_fixture.service->setFailure(QStringLiteral("ChangeCommandVisibility"),
                                  CommandsScreenFixture::graphQLFailure("Not allowed"));
    picker->choose(ShareLevel::private_);
    QMessageBox *alert = nullptr;
    QTRY_VERIFY((alert = screen->findChild<QMessageBox *>()));
    QCOMPARE(alert->text(), QStringLiteral("Couldn't Change Visibility"));
    QCOMPARE(alert->informativeText(), QStringLiteral("Not allowed"));
    QCOMPARE(screen->store().shareLevel(), ShareLevel::public_);
    // Rejecting the alert clears the store's mutation error.
    alert->reject();
    QTRY_VERIFY(!screen->store().mutationError());
}

void tst_CommandDetailScreen::segmentedPickerFollowsTheStore()
{
    // Built directly, not through the registry, in the segmented style with one button per level.
    CommandDetailStore store(*m_fixture.network, 918442);
    CommandVisibilityPicker picker(store, CommandVisibilityPicker::Style::Segmented);
    QCOMPARE(picker.segment(ShareLevel::private_)->text(), QStringLiteral("Private"));
    QCOMPARE(picker.segment(ShareLevel::protected_)->text(), QStringLiteral("Signed-In"));
    QCOMPARE(picker.segment(ShareLevel::public_)->text(), QStringLiteral("Public"));
    // Not loaded: private, and not usable.
    QVERIFY(picker.segment(ShareLevel::private_)->isChecked());
    QVERIFY(!picker.isEnabled());
    // runTask runs the load to its end. The fixture's level is protected, so that segment becomes
    // checked and the picker becomes usable.
    QVERIFY(TestSupport::runTask(store.resource().loadIfNeeded()).finished);
    QVERIFY(picker.segment(ShareLevel::protected_)->isChecked());
    QVERIFY(picker.isEnabled());
}

void tst_CommandDetailScreen::gridsLeaveOutWhatIsMissing()
{
    // Empty terminal, multiplexer and CLI version, and a zero bundle id, hide their rows. The
    // hostname line is left out for the base host, whose hostname and alias are equal.
    const CommandDetail bare = detail({});
    std::unique_ptr<KeyValueGrid> execution(CommandDetailGrids::execution(bare));
    QCOMPARE(rowLabels(execution.get()),
             (QStringList{"Started", "Ended", "Duration", "Shell", "CLI Engine", "From Daemon", "Encrypted"}));
    std::unique_ptr<KeyValueGrid> machine(CommandDetailGrids::machine(bare));
    QCOMPARE(rowLabels(machine.get()), (QStringList{"Host", "User", "OS"}));
    QVERIFY(!machine->findChild<QLabel *>(QStringLiteral("hostnameLine")));
    // When either the name or the version is empty, osText gives the other one alone.
    QCOMPARE(CommandDetailGrids::osText(QStringLiteral("linux"), QString()), QStringLiteral("linux"));
    QCOMPARE(CommandDetailGrids::osText(QString(), QStringLiteral("26.1")), QStringLiteral("26.1"));

    const CommandDetail full = detail({{"terminal", "ghostty"}, {"multiplexer", "tmux"}, {"cliVersion", "0.24.3"},
                                       {"bundleId", 12345.6},
                                       {"host", QJsonObject{{"hostname", "build-01"}, {"alias", "build"}}}});
    std::unique_ptr<KeyValueGrid> fullExecution(CommandDetailGrids::execution(full));
    QCOMPARE(rowLabels(fullExecution.get()),
             (QStringList{"Started", "Ended", "Duration", "Shell", "Terminal", "Multiplexer", "CLI Engine",
                          "From Daemon", "Encrypted"}));
    std::unique_ptr<KeyValueGrid> fullMachine(CommandDetailGrids::machine(full));
    QCOMPARE(rowLabels(fullMachine.get()), (QStringList{"Host", "User", "OS", "CLI Version", "Bundle ID"}));
    QVERIFY(fullMachine->findChild<QLabel *>(QStringLiteral("hostnameLine")));
    QStringList values;
    for (QLabel *label : fullMachine->findChildren<QLabel *>())
        values.append(label->text());
    // A bundle id of 12345.6 is shown rounded, as 12346.
    QVERIFY(values.contains(QStringLiteral("12346")));

    // A location with only an IP address shows just that row.
    CommandLocation nowhere;
    nowhere.ip = QStringLiteral("203.0.113.9");
    std::unique_ptr<KeyValueGrid> location(CommandDetailGrids::location(nowhere));
    QCOMPARE(rowLabels(location.get()), QStringList{"IP Address"});

    // The empty description and the zero lastAccessed leave out their rows; a usage count of 1
    // shows as "1 times".
    const CommandDetailGrids::Metadata metadata(
        QJsonObject{{"description", ""}, {"tags", QJsonArray{"git", "daily"}}, {"isFavorite", true},
                    {"usageCount", 1}, {"lastAccessed", 0.0}});
    std::unique_ptr<KeyValueGrid> metadataGrid(CommandDetailGrids::metadata(metadata));
    QCOMPARE(rowLabels(metadataGrid.get()), (QStringList{"Tags", "Favorite", "Used"}));
    values.clear();
    for (QLabel *label : metadataGrid->findChildren<QLabel *>())
        values.append(label->text());
    QVERIFY(values.contains(QStringLiteral("1 times")));
}

void tst_CommandDetailScreen::headerOfAFailedCommand()
{
    // Markup in the command shows as plain text. Since the original equals the command, no
    // separate original block is made.
    const CommandDetail command = detail({{"command", "<b>x</b>"}, {"originalCommand", "<b>x</b>"}});
    CommandHeader header(command, 280, true);
    QVERIFY(!header.originalBlock());
    QCOMPARE(header.commandBlock()->textArea()->toPlainText(), QStringLiteral("<b>x</b>"));
    auto *outcome = header.findChild<QWidget *>(QStringLiteral("outcomeBadge"));
    QCOMPARE(outcome->accessibleName(), QStringLiteral("Exit 127"));
    QCOMPARE(outcome->toolTip(), QStringLiteral("Exit 127 (not found)"));
    // It ended before it started: no negative run time.
    auto *duration = header.findChild<CapsuleBadge *>(QStringLiteral("durationBadge"));
    QCOMPARE(duration->title(), QStringLiteral("0ms"));
    QCOMPARE(duration->toolTip(), QStringLiteral("Duration"));
    QVERIFY(header.startLabel());

    // Exit code 0 gives Success. With the third argument false there is no start label; with true,
    // as above, there is one.
    CommandHeader success(detail({{"result", 0}}), 280, false);
    QCOMPARE(success.findChild<QWidget *>(QStringLiteral("outcomeBadge"))->accessibleName(), QStringLiteral("Success"));
    QVERIFY(!success.startLabel());
}

// The favourite row is made once and given its value again for each command shown.
void tst_CommandDetailScreen::favoriteIsYesOrNo()
{
    // The rows are made once, and fillMetadata rewrites their values for each command. Looping
    // through true, false, true checks that no second Yes or No label appears and that the text
    // colour follows the value.
    CommandDetailGrid grid;
    CommandDetailGrids::makeMetadataRows(grid);
    for (const bool favorite : {true, false, true}) {
        CommandDetailGrids::fillMetadata(grid, CommandDetailGrids::Metadata(QJsonObject{
                                                   {"description", ""}, {"isFavorite", favorite}, {"usageCount", 2}}));
        QList<QLabel *> shown;
        for (QLabel *label : grid.findChildren<QLabel *>())
            if (label->text() == QStringLiteral("Yes") || label->text() == QStringLiteral("No"))
                shown.append(label);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front()->text(), favorite ? QStringLiteral("Yes") : QStringLiteral("No"));
        // Yes uses the normal text role and No the placeholder role.
        QCOMPARE(shown.front()->foregroundRole(), favorite ? QPalette::WindowText : QPalette::PlaceholderText);
    }
    QCOMPARE(CommandDetailGrids::yesNoText(true), QStringLiteral("Yes"));
    QCOMPARE(CommandDetailGrids::yesNoText(false), QStringLiteral("No"));
}

} // namespace CommandDetailScreenTests

using CommandDetailScreenTests::tst_CommandDetailScreen;

QTEST_MAIN(tst_CommandDetailScreen)
#include "tst_CommandDetailScreen.moc"
