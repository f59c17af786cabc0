#include "App/Navigation/MacRoute.h"
#include "SessionTabWait.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Shell/InterfaceTranslation.h"
#include "App/Shell/SessionWindow.h"
#include "App/Shell/SessionWindowRoot.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Services/LanguageService.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/ScreenHeader.h"
#include "UI/ToolbarOverflow.h"

#include "CutTexts.h"
#include "DoubleAppFixture.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Devices, Shell Aliases, Team, Commands, Prompts, Ranking, Sessions, the Security Log, Dotfiles,
// Feature Flags, Projects, Settings › Integrations, the session summary and its timeline at
// their window's default size and at its least, rendered light and dark, in English and (the
// screens that show most dates, counts and names) in Japanese, Korean and Chinese: nothing shows
// its text cut, every inspector toggle shows or hides its inspector, and every toolbar item that
// left its bar is in the bar's "››" menu.
namespace WindowSizeRenderingsTests {

using namespace CutTexts;

enum class Screen {
    devices, shellAliases, team, commands, prompts, sessionSummary, sessionTimeline, ranking, rankingTokens, sessions, securityLog,
    dotfiles, featureFlags, projects, integrations
};

const QString kSessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

} // namespace WindowSizeRenderingsTests

Q_DECLARE_METATYPE(WindowSizeRenderingsTests::Screen)

namespace WindowSizeRenderingsTests {

// Every shown inspector toggle changes whether its column is on screen, twice.
QStringList idleToggles(QWidget *window)
{
    QStringList faults;
    for (InspectorSplitView *split : window->findChildren<InspectorSplitView *>()) {
        if (!split->isVisible() || !split->toggle()->isVisible())
            continue;
        for (int click = 0; click < 2; ++click) {
            const bool before = split->isColumnShown();
            split->toggle()->trigger();
            if (split->isColumnShown() == before || split->column()->isVisible() == before)
                faults.append(QStringLiteral("%1: the inspector toggle left the column %2")
                                  .arg(split->objectName(), before ? u"shown" : u"hidden"));
        }
    }
    return faults;
}

// What a person finds a tool bar item by: a plain action's text, a pop-up choice's tooltip, each
// button's text (or tooltip) of a button or a group of them; a search field is typed into, not
// chosen, and has none.
QStringList itemTitles(QAction *action, QWidget *item)
{
    if (!item)
        return {action->text()};
    if (auto *choice = qobject_cast<QComboBox *>(item))
        return {choice->toolTip()};
    QList<QAbstractButton *> buttons;
    if (auto *button = qobject_cast<QAbstractButton *>(item))
        buttons.append(button);
    else
        buttons = item->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    QStringList titles;
    for (QAbstractButton *button : buttons) {
        if (!button->isHidden())
            titles.append(button->text().isEmpty() ? button->toolTip() : button->text());
    }
    return titles;
}

// Every shown screen header's "››" button works when it shows, and its menu offers each item
// that left the bar.
QStringList unreachableToolbarItems(QWidget *window)
{
    QStringList faults;
    for (ScreenHeader *header : window->findChildren<ScreenHeader *>()) {
        if (!header->isVisible())
            continue;
        auto *overflow = header->toolbar()->findChild<ToolbarOverflow *>();
        if (!overflow || !overflow->extensionButton() || !seen(overflow->extensionButton()))
            continue;
        // Qt can leave the button shown under an item after a pass where everything fitted: the
        // user sees no button there.
        const QList<QAction *> items = header->toolbar()->actions();
        const bool covered = std::any_of(items.cbegin(), items.cend(), [&](QAction *action) {
            const QWidget *item = header->toolbar()->widgetForAction(action);
            return item && item->isVisible() && item->geometry().intersects(overflow->extensionButton()->geometry());
        });
        if (covered)
            continue;
        if (!overflow->extensionButton()->isEnabled())
            faults.append(header->title() + QStringLiteral(": the overflow button is greyed"));
        Q_EMIT overflow->menu()->aboutToShow();
        if (overflow->menu()->actions().isEmpty())
            faults.append(header->title() + QStringLiteral(": the overflow menu is empty"));
        QStringList offered;
        for (const QAction *entry : overflow->menu()->actions())
            offered.append(entry->text());
        for (QAction *action : items) {
            QWidget *item = header->toolbar()->widgetForAction(action);
            if (!action->isVisible() || action->isSeparator() || (item && !item->isHidden()))
                continue;
            for (const QString &title : itemTitles(action, item)) {
                if (!offered.contains(title))
                    faults.append(header->title() + QStringLiteral(": \"%1\" left the bar and is not in the overflow").arg(title));
            }
        }
    }
    return faults;
}

class tst_WindowSizeRenderings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyScreenAtEverySize_data();
    void everyScreenAtEverySize();

private:
    QWidget *showScreen(Screen screen, QSize size);
    QWidget *showSession(SessionTab tab, QSize size);

    std::unique_ptr<DoubleAppFixture> m_app;
    std::unique_ptr<InterfaceTranslation> m_translation;
};

void tst_WindowSizeRenderings::initTestCase()
{
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->signInToReadyWindow());
    m_translation = std::make_unique<InterfaceTranslation>();
    m_translation->follow(*m_app->environment);
}

void tst_WindowSizeRenderings::cleanupTestCase()
{
    m_app->model->services().language().setSelectedLanguage(QStringLiteral("en"));
    m_translation.reset();
    m_app.reset();
}

void tst_WindowSizeRenderings::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_app->main && window->isVisible())
            window->close();
    }
    QApplication::processEvents();
}

void tst_WindowSizeRenderings::everyScreenAtEverySize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    const QSize mainDefault(1240, 820), mainLeast(900, 619);
    // The session window's least is its content's least with the menu bar above it: asked of the
    // window once shown (an invalid size here). The Settings window has one size, its pane's.
    const QSize sessionDefault(1180, 800), sessionLeast;
    enum class Window { main, session, settings };
    const struct
    {
        Screen screen;
        const char *name;
        Window window;
        bool inEveryLanguage;
    } screens[] = {{Screen::devices, "devices", Window::main, true},
                   {Screen::shellAliases, "shell-aliases", Window::main, true},
                   {Screen::team, "team", Window::main, false},
                   {Screen::commands, "commands", Window::main, false},
                   {Screen::prompts, "prompts", Window::main, true},
                   {Screen::sessionSummary, "session-summary", Window::session, true},
                   {Screen::sessionTimeline, "session-timeline", Window::session, true},
                   {Screen::ranking, "ranking", Window::main, false},
                   {Screen::rankingTokens, "ranking-tokens", Window::main, false},
                   {Screen::sessions, "sessions", Window::main, false},
                   {Screen::securityLog, "security-log", Window::main, false},
                   {Screen::dotfiles, "dotfiles", Window::main, true},
                   {Screen::featureFlags, "feature-flags", Window::main, true},
                   {Screen::projects, "projects", Window::main, true},
                   {Screen::integrations, "settings-integrations", Window::settings, true}};
    for (const char *language : {"en", "ja", "ko", "zh"}) {
        const bool english = qstrcmp(language, "en") == 0;
        for (const auto &entry : screens) {
            if (!english && !entry.inEveryLanguage)
                continue;
            QList<QSize> sizes{mainDefault, mainLeast};
            if (entry.window == Window::session)
                sizes = {sessionDefault, sessionLeast};
            else if (entry.window == Window::settings)
                sizes = {QSize()};
            for (const QSize &size : sizes) {
                const QString place = english ? QLatin1String(entry.name) : QStringLiteral("%1-%2").arg(QLatin1String(entry.name), QLatin1String(language));
                const QString name = size.isValid() ? QStringLiteral("size-%1-%2x%3").arg(place).arg(size.width()).arg(size.height())
                                                    : QStringLiteral("size-%1-least").arg(place);
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(language) << entry.screen << size << name;
            }
        }
    }
}

void tst_WindowSizeRenderings::everyScreenAtEverySize()
{
    QFETCH(QString, language);
    QFETCH(Screen, screen);
    QFETCH(QSize, size);
    QFETCH(QString, name);
    LanguageService &languages = m_app->model->services().language();
    languages.setSelectedLanguage(language);
    QApplication::processEvents();
    QWidget *window = showScreen(screen, size);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(settled(window), 10000);
    // The account's preferences, once loaded, set the language they hold (English in the
    // double's fixtures): the language is chosen again after they have.
    languages.setSelectedLanguage(language);
    QTRY_VERIFY_WITH_TIMEOUT(settled(window), 10000);
    // The menu bar's Japanese, Korean and Chinese titles make it, and so the window's least, a
    // few pixels taller: the least is what the window lets itself be made.
    // The Settings window fits its pane, which grows with its tables once their rows are in.
    QVERIFY2(QTest::qWaitFor([window] { return layoutStable(window); }, 10000), "the layout keeps changing");
    size = size.isValid() ? size.expandedTo(window->minimumSize()) : window->size();
    QCOMPARE(window->size(), size);
    QVERIFY(Screenshots::saveLightAndDark(window, name));
    // The appearance's switch lays the window out again (and Projects goes on filling its list
    // a page at a time meanwhile).
    QVERIFY2(QTest::qWaitFor([window] { return layoutStable(window); }, 15000), "the layout keeps changing");
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
    const QStringList unreachable = unreachableToolbarItems(window);
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QLatin1Char('\n'))));
    const QStringList idle = idleToggles(window);
    QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QLatin1Char('\n'))));
}

QWidget *tst_WindowSizeRenderings::showScreen(Screen screen, QSize size)
{
    const auto inMain = [&](MacSidebarItem item) -> QWidget * {
        m_app->main->resize(size);
        m_app->model->router().setSelection(item);
        return m_app->main;
    };
    switch (screen) {
    case Screen::devices: return inMain(MacSidebarItem::devices);
    case Screen::shellAliases: return inMain(MacSidebarItem::shellAliases);
    case Screen::team: return inMain(MacSidebarItem::team);
    case Screen::commands: return inMain(MacSidebarItem::commands);
    case Screen::prompts: return inMain(MacSidebarItem::prompts);
    case Screen::sessionSummary: return showSession(SessionTab::summary, size);
    case Screen::sessionTimeline: return showSession(SessionTab::timeline, size);
    case Screen::ranking:
        m_app->model->router().setRankingCategory(RankingCategory::commands);
        return inMain(MacSidebarItem::ranking);
    case Screen::rankingTokens:
        // A board per coding agent, side by side where they fit.
        m_app->model->router().setRankingCategory(RankingCategory::tokens);
        return inMain(MacSidebarItem::ranking);
    case Screen::sessions: return inMain(MacSidebarItem::sessions);
    case Screen::dotfiles: return inMain(MacSidebarItem::dotfiles);
    case Screen::featureFlags: return inMain(MacSidebarItem::featureFlags);
    case Screen::projects: return inMain(MacSidebarItem::projects);
    case Screen::integrations:
        m_app->model->settingsRouter().setPane(SettingsPane::integrations);
        m_app->windows->openSettings();
        return DoubleAppFixture::shownWindow(QStringLiteral("settings"));
    case Screen::securityLog:
        inMain(MacSidebarItem::account);
        m_app->model->router().push(MacRoute::auditLog());
        return m_app->main;
    }
    return nullptr;
}

QWidget *tst_WindowSizeRenderings::showSession(SessionTab tab, QSize size)
{
    m_app->windows->openSessionWindow(SessionRef{kSessionId});
    auto *window = qobject_cast<SessionWindow *>(DoubleAppFixture::shownWindow(QStringLiteral("session-") + kSessionId));
    if (!window)
        return nullptr;
    // The least a window manager lets the user make it: its least size.
    window->resize(size.isValid() ? size : window->minimumSize());
    return showSessionTab(window, tab) ? window : nullptr;
}

} // namespace WindowSizeRenderingsTests

using WindowSizeRenderingsTests::tst_WindowSizeRenderings;
QTEST_MAIN(tst_WindowSizeRenderings)
#include "tst_WindowSizeRenderings.moc"
