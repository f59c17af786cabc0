#include "App/Navigation/MacRouter.h"
#include "App/Shell/DetailHost.h"
#include "App/Shell/MainWindowRoot.h"
#include "Screens/Billing/AccountInformation.h"
#include "Screens/Commands/CommandsTableModel.h"

#include "DoubleAppFixture.h"
#include "PseudoTranslator.h"
#include "UntranslatedTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <tuple>

namespace {

// Visible labels with words in them: a page being replaced shows none for a moment, and a check
// of its texts must not pass on that.
int shownLabelCount(QWidget *root)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    return int(std::count_if(labels.begin(), labels.end(), [root](const QLabel *label) {
        return label->isVisibleTo(root) && label->text().contains(word);
    }));
}

struct LanguageApp : DoubleAppFixture
{
    // True once the double has had no new request for a few rounds of the event loop.
    bool quiet()
    {
        const auto count = service.requests().size();
        quietRounds = count == lastRequestCount ? quietRounds + 1 : 0;
        lastRequestCount = count;
        return quietRounds >= 4;
    }

    // The screen the detail column shows.
    QWidget *shownScreen() const
    {
        auto *host = main->findChild<DetailHost *>();
        auto *stack = host ? host->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        return stack ? stack->currentWidget() : nullptr;
    }

    qsizetype lastRequestCount = -1;
    int quietRounds = 0;
};

} // namespace

Q_DECLARE_METATYPE(MacSidebarItem)
Q_DECLARE_METATYPE(MacRoutePath)
Q_DECLARE_METATYPE(MacRoute)

// The account, billing, admin and tool screens over the double with a translator that wraps what
// it translates: every visible label, button, action and column header is wrapped, or is data.
class tst_ToolScreensLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void fixedTextsAreTranslated_data();
    void fixedTextsAreTranslated();
    void loadedCommandsNameAnUnknownShellInTheNewLanguage();
    void rebuiltPageKeepsItsScrollPosition_data();
    void rebuiltPageKeepsItsScrollPosition();

private:
    std::unique_ptr<LanguageApp> m_app;
    std::unique_ptr<UntranslatedTexts> m_untranslated;
    PseudoTranslator m_pseudo;
};

void tst_ToolScreensLanguage::initTestCase()
{
    m_app = std::make_unique<LanguageApp>();
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    m_untranslated = std::make_unique<UntranslatedTexts>(m_app->service.fixtureDirectory());
    // What these screens make of the data: the demo account's time zone and language as the
    // account page names them, its GitHub link, the command for pushing dotfiles, a home-relative
    // path, the shells, terminal and engine the client names by their ids, unit symbols, and the
    // cities the double makes in code for the invoice's careers.
    m_untranslated->addData({AccountInformation::timeZoneText(QStringLiteral("Europe/Berlin")),
                             AccountInformation::languageText(QStringLiteral("en")), QStringLiteral("maya.dev"),
                             QStringLiteral("orvella dotfiles push"), QStringLiteral("~/src/orvella-desktop"),
                             QStringLiteral("Zsh"), QStringLiteral("Bash"), QStringLiteral("Fish"),
                             QStringLiteral("Ghostty"), QStringLiteral("Bolt"),
                             QStringLiteral("Go"), QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("ms"),
                             QStringLiteral("Berlin"), QStringLiteral("Lisbon"), QStringLiteral("Toronto"),
                             QStringLiteral("Singapore"), QStringLiteral("Austin"), QStringLiteral("Oslo"),
                             QStringLiteral("Kyoto")});
    m_app->main->resize(1400, 900);
    const auto signIn = m_app->signIn();
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::ready);
}

void tst_ToolScreensLanguage::cleanupTestCase()
{
    m_app.reset();
}

void tst_ToolScreensLanguage::cleanup()
{
    QCoreApplication::removeTranslator(&m_pseudo);
    m_app->main->resize(1400, 900);
}

void tst_ToolScreensLanguage::fixedTextsAreTranslated_data()
{
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<MacRoutePath>("path");
    // False: the translator comes before the screen is built. True: the screen is shown first,
    // then the language changes under it.
    QTest::addColumn<bool>("switchWhileShown");
    const auto root = [](const char *name, MacSidebarItem item, bool switchWhileShown = false) {
        QTest::newRow(name) << item << MacRoutePath{} << switchWhileShown;
    };
    const auto route = [](const char *name, MacSidebarItem item, const MacRoute &to, bool switchWhileShown = false) {
        QTest::newRow(name) << item << MacRoutePath{to} << switchWhileShown;
    };
    root("commands", MacSidebarItem::commands);
    root("devices", MacSidebarItem::devices);
    root("downloads", MacSidebarItem::downloads);
    root("dotfiles", MacSidebarItem::dotfiles);
    root("aiQueryHistory", MacSidebarItem::aiQueryHistory);
    root("aiUsage", MacSidebarItem::aiUsage);
    root("codingAgent", MacSidebarItem::codingAgent);
    root("virtualInvoices", MacSidebarItem::virtualInvoices);
    root("account", MacSidebarItem::account);
    root("featureFlags", MacSidebarItem::featureFlags);
    root("siteConfiguration", MacSidebarItem::siteConfiguration);
    route("command", MacSidebarItem::commands, MacRoute::command(918442));
    route("aiQueryDetail", MacSidebarItem::aiQueryHistory, MacRoute::aiQueryDetail(3310));
    route("virtualInvoice", MacSidebarItem::virtualInvoices, MacRoute::virtualInvoice(3300));
    route("plans", MacSidebarItem::account, MacRoute::plans());
    route("billing", MacSidebarItem::account, MacRoute::billing());
    // Pages that are not rebuilt by a store host follow the language by themselves.
    route("plans, switched while shown", MacSidebarItem::account, MacRoute::plans(), true);
    route("billing, switched while shown", MacSidebarItem::account, MacRoute::billing(), true);
    route("command, switched while shown", MacSidebarItem::commands, MacRoute::command(918442), true);
}

void tst_ToolScreensLanguage::fixedTextsAreTranslated()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(MacRoutePath, path);
    QFETCH(bool, switchWhileShown);
    // Leaves the item first, so its route screen is built anew.
    m_app->model->router().navigate(MacSidebarItem::overview);
    if (!switchWhileShown)
        QCoreApplication::installTranslator(&m_pseudo);
    m_app->model->router().navigate(item, path);
    m_app->quietRounds = 0;
    QTRY_VERIFY_WITH_TIMEOUT(m_app->quiet(), 10000);
    QWidget *screen = m_app->shownScreen();
    QVERIFY(screen);
    int shownBefore = 1;
    if (switchWhileShown) {
        QVERIFY(!m_untranslated->under(screen).isEmpty());
        shownBefore = shownLabelCount(screen);
        QCoreApplication::installTranslator(&m_pseudo);
    }
    // A page that follows the language rebuilds on the event loop, and its new widgets show a
    // moment later: waits until as many labels show as before, all translated.
    const auto settled = [&] {
        screen = m_app->shownScreen();
        return screen && shownLabelCount(screen) >= shownBefore && m_untranslated->under(screen).isEmpty();
    };
    // Checked as it stands once the wait ends either way: the checks below say what is missing.
    std::ignore = QTest::qWaitFor(settled, 5000);
    QVERIFY(screen);
    const QStringList faults = m_untranslated->under(screen);
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    QCOMPARE_GE(shownLabelCount(screen), shownBefore);
}

// The rows keep what the service sent; the shell's name is made when shown, in the language of
// that moment.
void tst_ToolScreensLanguage::loadedCommandsNameAnUnknownShellInTheNewLanguage()
{
    const auto shellTexts = [this] {
        QStringList texts;
        auto *table = m_app->shownScreen()->findChild<QTableView *>(QStringLiteral("commandsTable"));
        for (int row = 0; table && row < table->model()->rowCount(); ++row)
            texts << table->model()->index(row, CommandsTableModel::Shell).data().toString();
        return texts;
    };
    m_app->model->router().navigate(MacSidebarItem::commands);
    m_app->quietRounds = 0;
    QTRY_VERIFY_WITH_TIMEOUT(m_app->quiet(), 10000);
    QTRY_VERIFY2(shellTexts().contains(QStringLiteral("Unknown")), qPrintable(shellTexts().join(u',')));

    QCoreApplication::installTranslator(&m_pseudo);
    QTRY_VERIFY(shellTexts().contains(PseudoTranslator::open + QStringLiteral("Unknown") + PseudoTranslator::close));
    QVERIFY(!shellTexts().contains(QStringLiteral("Unknown")));
}

void tst_ToolScreensLanguage::rebuiltPageKeepsItsScrollPosition_data()
{
    QTest::addColumn<MacRoute>("route");
    QTest::addColumn<QString>("page");
    QTest::newRow("plans") << MacRoute::plans() << QStringLiteral("comparePlansPage");
    QTest::newRow("billing") << MacRoute::billing() << QStringLiteral("planBillingForm");
}

// The plan pages build a new page in the new language: the reader stays where they were.
void tst_ToolScreensLanguage::rebuiltPageKeepsItsScrollPosition()
{
    QFETCH(MacRoute, route);
    QFETCH(QString, page);
    m_app->model->router().navigate(MacSidebarItem::overview);
    m_app->model->router().navigate(MacSidebarItem::account, MacRoutePath{route});
    m_app->main->resize(1100, 520);
    m_app->quietRounds = 0;
    QTRY_VERIFY_WITH_TIMEOUT(m_app->quiet(), 10000);
    QPointer<QScrollArea> before = m_app->shownScreen()->findChild<QScrollArea *>(page);
    QVERIFY(before);
    QScrollBar *bar = before->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 100);
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();

    QCoreApplication::installTranslator(&m_pseudo);
    QTRY_VERIFY(!before);
    auto *after = m_app->shownScreen()->findChild<QScrollArea *>(page);
    QVERIFY(after);
    QTRY_COMPARE(after->verticalScrollBar()->value(), position);
}

QTEST_MAIN(tst_ToolScreensLanguage)
#include "tst_ToolScreensLanguage.moc"
