#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Shell/InterfaceTranslation.h"
#include "App/Shell/MainWindowRoot.h"
#include "App/Sidebar/SidebarView.h"
#include "Services/LanguageService.h"
#include "Settings/SettingsRoot.h"
#include "UI/ScreenHeader.h"

#include "DoubleAppFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace LanguageSwitchTests {

// The menu bar's menus and the context their titles are translated in.
const QList<std::pair<QString, const char *>> menuContexts = {
    {QStringLiteral("applicationMenu"), "AppMenuBar"}, {QStringLiteral("fileMenu"), "AppMenuBar"},
    {QStringLiteral("editMenu"), "AppMenuBar"},        {QStringLiteral("viewMenu"), "AppMenuBar"},
    {QStringLiteral("goMenu"), "AppMenuBar"},          {QStringLiteral("sessionMenu"), "SessionMenu"},
    {QStringLiteral("accountMenu"), "AppMenuBar"},     {QStringLiteral("windowMenu"), "AppMenuBar"},
    {QStringLiteral("helpMenu"), "AppMenuBar"},
};

// What a person sees of the interface's own words, read in English (the source texts) and
// compared after a switch with what the catalogue makes of them.
struct Texts
{
    QMap<MacSidebarItem, QString> sidebar;
    QMap<QString, QString> menus;
    QString screenTitle;
    QString settingsTitle;
    QStringList settingsTabs;
};

QString translated(const char *context, const QString &source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

// The source texts, under the context each is looked up in, as the installed translators give them.
Texts expectedFrom(const Texts &english)
{
    Texts expected;
    for (auto it = english.sidebar.begin(); it != english.sidebar.end(); ++it)
        expected.sidebar.insert(it.key(), translated("MacSidebarItem", it.value()));
    for (const auto &[name, context] : menuContexts) {
        if (english.menus.contains(name))
            expected.menus.insert(name, translated(context, english.menus.value(name)));
    }
    expected.screenTitle = translated("CommandsView", english.screenTitle);
    expected.settingsTitle = translated("SettingsWindow", english.settingsTitle);
    for (const QString &tab : english.settingsTabs)
        expected.settingsTabs.append(translated("SettingsPane", tab));
    return expected;
}

QJsonObject preferenceAnswer(const QString &fixtureDirectory, const QString &language)
{
    QFile file(fixtureDirectory + QStringLiteral("/FetchUserPreference.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject body = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject data = body.value(QStringLiteral("data")).toObject();
    QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
    QJsonObject preference = user.value(QStringLiteral("preference")).toObject();
    preference.insert(QStringLiteral("language"), language);
    user.insert(QStringLiteral("preference"), preference);
    data.insert(QStringLiteral("fetchUser"), user);
    body.insert(QStringLiteral("data"), data);
    return body;
}

// Every place where the shown text is not the expected one, so one run names them all.
QStringList differences(const Texts &shown, const Texts &expected)
{
    QStringList found;
    const auto compare = [&found](const QString &where, const QString &actual, const QString &wanted) {
        if (actual != wanted)
            found.append(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(where, actual, wanted));
    };
    for (auto it = expected.sidebar.begin(); it != expected.sidebar.end(); ++it)
        compare(QStringLiteral("sidebar ") + MacSidebarItems::rawValue(it.key()), shown.sidebar.value(it.key()), it.value());
    for (auto it = expected.menus.begin(); it != expected.menus.end(); ++it)
        compare(it.key(), shown.menus.value(it.key()), it.value());
    compare(QStringLiteral("screen title"), shown.screenTitle, expected.screenTitle);
    compare(QStringLiteral("Settings window title"), shown.settingsTitle, expected.settingsTitle);
    compare(QStringLiteral("Settings tabs"), shown.settingsTabs.join(QLatin1Char('|')),
            expected.settingsTabs.join(QLatin1Char('|')));
    return found;
}

} // namespace LanguageSwitchTests

using namespace LanguageSwitchTests;

// The interface language as a person switches it: in Settings › Preferences, with the main
// window open on a screen, and from the account's saved preference. Everything open turns into
// the chosen language at once, with the place, the selection and the scroll position kept.
class tst_LanguageSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choosingALanguageTurnsEveryWindow();
    void theAccountsSavedLanguageApplies();

private:
    QWidget *settingsWindow() const;
    SettingsRoot *openPreferences();
    QComboBox *languagePicker();
    QAbstractItemView *commandsList() const;
    Texts shownTexts();
    void choose(Qt::Key key, const QString &code);
    void compareTexts(const Texts &shown, const Texts &expected);

    std::unique_ptr<DoubleAppFixture> m_app;
    std::unique_ptr<InterfaceTranslation> m_translation;
};

void tst_LanguageSwitch::init()
{
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    // As main() does: the interface follows the chosen language from the start.
    m_translation = std::make_unique<InterfaceTranslation>();
    m_translation->follow(*m_app->environment);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::signIn);
}

void tst_LanguageSwitch::cleanup()
{
    m_translation.reset();
    m_app.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QWidget *tst_LanguageSwitch::settingsWindow() const
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("settings") && window->isVisible())
            return window;
    }
    return nullptr;
}

SettingsRoot *tst_LanguageSwitch::openPreferences()
{
    m_app->model->settingsRouter().setPane(SettingsPane::preferences);
    m_app->windows->openSettings();
    QWidget *window = settingsWindow();
    return window ? window->findChild<SettingsRoot *>() : nullptr;
}

// The picker of the pane in front (the pane is built again on a switch, the picker with it).
QComboBox *tst_LanguageSwitch::languagePicker()
{
    QWidget *window = settingsWindow();
    if (!window)
        return nullptr;
    for (QComboBox *picker : window->findChildren<QComboBox *>(QStringLiteral("languagePicker"))) {
        if (picker->isVisible() && picker->isEnabled() && picker->currentIndex() >= 0)
            return picker;
    }
    return nullptr;
}

// The commands list: the one list in the main window long enough to scroll.
QAbstractItemView *tst_LanguageSwitch::commandsList() const
{
    for (QAbstractItemView *view : m_app->main->findChildren<QAbstractItemView *>()) {
        if (view->isVisible() && view->model() && view->model()->rowCount() > 50)
            return view;
    }
    return nullptr;
}

Texts tst_LanguageSwitch::shownTexts()
{
    Texts texts;
    auto *sidebar = m_app->main->findChild<SidebarView *>();
    for (const MacSidebarItem item : MacSidebarItems::all()) {
        if (QTreeWidgetItem *row = sidebar ? sidebar->rowOf(item) : nullptr)
            texts.sidebar.insert(item, row->text(0));
    }
    for (const auto &[name, context] : menuContexts) {
        if (auto *menu = m_app->main->menuBar()->findChild<QMenu *>(name, Qt::FindDirectChildrenOnly))
            texts.menus.insert(name, menu->title());
    }
    for (ScreenHeader *header : m_app->main->findChildren<ScreenHeader *>()) {
        if (header->isVisible())
            texts.screenTitle = header->title();
    }
    if (QWidget *window = settingsWindow()) {
        texts.settingsTitle = window->windowTitle();
        if (auto *root = window->findChild<SettingsRoot *>()) {
            for (int i = 0; i < root->count(); ++i)
                texts.settingsTabs.append(root->tabText(i));
        }
    }
    return texts;
}

void tst_LanguageSwitch::compareTexts(const Texts &shown, const Texts &expected)
{
    QCOMPARE(shown.sidebar.keys(), expected.sidebar.keys());
    QCOMPARE(shown.menus.keys(), expected.menus.keys());
    const QStringList found = differences(shown, expected);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A key on the focused picker, as a person picks the next or previous language from the keyboard.
void tst_LanguageSwitch::choose(Qt::Key key, const QString &code)
{
    QComboBox *picker = nullptr;
    QTRY_VERIFY((picker = languagePicker()));
    picker->setFocus();
    QTest::keyClick(picker, key);
    QCOMPARE(picker->currentData().toString(), code);
    QTRY_COMPARE(m_app->model->services().language().selectedLanguage(), code);
}

// Commands open with a row selected and the list scrolled; Settings › Preferences' picker set to
// 日本語 and back to English: each time every text named here is the catalogue's, and the screen,
// the selected row and the scroll position are the ones the person left.
void tst_LanguageSwitch::choosingALanguageTurnsEveryWindow()
{
    const auto signIn = m_app->signIn();
    QVERIFY(signIn.finished && !signIn.error);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::ready);
    m_app->main->resize(1280, 640);
    auto *sidebar = m_app->main->findChild<SidebarView *>();
    QVERIFY(sidebar);
    sidebar->list()->setCurrentItem(sidebar->rowOf(MacSidebarItem::commands));
    QAbstractItemView *list = nullptr;
    QTRY_VERIFY((list = commandsList()));
    list->setCurrentIndex(list->model()->index(40, 0));
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    const int scroll = list->verticalScrollBar()->value();
    QVERIFY(scroll > 0);
    MacRouter &router = m_app->model->router();
    const auto paths = router.paths();

    QVERIFY(openPreferences());
    QTRY_VERIFY(languagePicker());
    QCOMPARE(languagePicker()->currentData().toString(), QStringLiteral("en"));
    const Texts english = shownTexts();
    QCOMPARE(english.screenTitle, QStringLiteral("Commands"));
    QCOMPARE(english.sidebar.value(MacSidebarItem::commands), QStringLiteral("Commands"));

    const auto keptInPlace = [&] {
        QCOMPARE(router.selection(), MacSidebarItem::commands);
        QCOMPARE(router.paths(), paths);
        QAbstractItemView *now = nullptr;
        QTRY_VERIFY((now = commandsList()));
        QCOMPARE(now->currentIndex().row(), 40);
        QVERIFY(now->selectionModel()->isRowSelected(40, now->currentIndex().parent()));
        QTRY_COMPARE(now->verticalScrollBar()->value(), scroll);
        QCOMPARE(m_app->model->settingsRouter().pane(), SettingsPane::preferences);
    };

    choose(Qt::Key_Down, QStringLiteral("ja"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    const Texts japanese = expectedFrom(english);
    // The catalogue has them: what the test compares with is not the English source again.
    QVERIFY(japanese.screenTitle != english.screenTitle);
    QVERIFY(japanese.settingsTitle != english.settingsTitle);
    QVERIFY(japanese.menus.value(QStringLiteral("fileMenu")) != english.menus.value(QStringLiteral("fileMenu")));
    QTRY_COMPARE(shownTexts().screenTitle, japanese.screenTitle);
    compareTexts(shownTexts(), japanese);
    keptInPlace();
    if (QTest::currentTestFailed())
        return;

    choose(Qt::Key_Up, QStringLiteral("en"));
    QCOMPARE(QLocale().language(), QLocale::English);
    QTRY_COMPARE(shownTexts().screenTitle, english.screenTitle);
    compareTexts(shownTexts(), english);
    keptInPlace();
}

// The double answers the account's preferences with Korean: once they load, the interface is
// Korean, and the picker shows it.
void tst_LanguageSwitch::theAccountsSavedLanguageApplies()
{
    m_app->service.setOperationResponse(QStringLiteral("FetchUserPreference"),
                                        preferenceAnswer(m_app->service.fixtureDirectory(), QStringLiteral("ko")));
    const auto signIn = m_app->signIn();
    QVERIFY(signIn.finished && !signIn.error);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::ready);
    const Texts english = shownTexts();
    QCOMPARE(english.sidebar.value(MacSidebarItem::overview), QStringLiteral("Overview"));

    QVERIFY(openPreferences());
    QTRY_COMPARE(m_app->model->services().language().selectedLanguage(), QStringLiteral("ko"));
    QCOMPARE(QLocale().language(), QLocale::Korean);
    QTRY_VERIFY(languagePicker());
    QCOMPARE(languagePicker()->currentData().toString(), QStringLiteral("ko"));
    const QString korean = translated("MacSidebarItem", english.sidebar.value(MacSidebarItem::overview));
    QVERIFY(korean != english.sidebar.value(MacSidebarItem::overview));
    auto *sidebar = m_app->main->findChild<SidebarView *>();
    QTRY_COMPARE(sidebar->rowOf(MacSidebarItem::overview)->text(0), korean);
    QCOMPARE(settingsWindow()->windowTitle(), translated("SettingsWindow", QStringLiteral("Settings")));
    QCOMPARE(m_app->main->findChild<QMenu *>(QStringLiteral("fileMenu"))->title(),
             translated("AppMenuBar", QStringLiteral("File")));
}

QTEST_MAIN(tst_LanguageSwitch)
#include "tst_LanguageSwitch.moc"
