#include "App/Navigation/MacRouter.h"
#include "App/Shell/DetailHost.h"
#include "App/Shell/MainWindowRoot.h"
#include "Screens/Billing/AccountInformation.h"

#include "DoubleAppFixture.h"
#include "PseudoTranslator.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Every string value of the double's fixtures: what the screens show of them is data.
void collectStrings(const QJsonValue &value, QSet<QString> &into)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectStrings(it.value(), into);
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectStrings(item, into);
    } else if (value.isString() && value.toString().size() >= 2) {
        into.insert(value.toString());
    }
}

QStringList fixtureStrings(const QString &directory)
{
    QSet<QString> strings;
    QDirIterator files(directory, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            collectStrings(QJsonDocument::fromJson(file.readAll()).object(), strings);
    }
    QStringList sorted(strings.begin(), strings.end());
    // Longest first, so a name is taken out whole before a shorter value inside it.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return sorted;
}

// Words a text may hold without a translation: what the locale formats (month and day names, the
// day periods), the data as the account page names it (languages, time zones, links), unit
// symbols, and product names that stay as they are everywhere.
QStringList untranslatedWords(const QStringList &data)
{
    const QLocale locale;
    QStringList words = {locale.amText(), locale.pmText(), QStringLiteral("Orvella"), QStringLiteral("Claude Code"),
                         QStringLiteral("Codex"), QStringLiteral("GitHub"), QStringLiteral("Zsh"),
                         QStringLiteral("Bash"), QStringLiteral("Fish"), QStringLiteral("Ghostty"),
                         QStringLiteral("Bolt"), QStringLiteral("Go"), QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"),
                         QStringLiteral("ms")};
    for (int i = 1; i <= 12; ++i)
        words << locale.monthName(i, QLocale::LongFormat) << locale.monthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i)
        words << locale.dayName(i, QLocale::LongFormat) << locale.dayName(i, QLocale::ShortFormat);
    for (const QString &value : data) {
        words << AccountInformation::timeZoneText(value) << AccountInformation::languageText(value)
              << AccountInformation::gitHubLabel(value).value_or(QString());
    }
    words.removeAll(QString());
    words.removeDuplicates();
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return words;
}

// Takes each whole-word occurrence of `value` out of `text`.
void removeWhole(QString &text, const QString &value)
{
    for (qsizetype at = text.indexOf(value); at >= 0; at = text.indexOf(value, at)) {
        const qsizetype end = at + value.size();
        const bool startsWord = at == 0 || !text.at(at - 1).isLetter() || !value.front().isLetter();
        const bool endsWord = end == text.size() || !text.at(end).isLetter() || !value.back().isLetter();
        if (startsWord && endsWord)
            text.remove(at, value.size());
        else
            at = end;
    }
}

// A value elided in the middle ("claude-…net-4-5") that a fixture string begins and ends like.
bool isElidedData(const QString &text, const QStringList &data)
{
    const qsizetype ellipsis = text.indexOf(QChar(0x2026));
    if (ellipsis < 0)
        return false;
    const QString head = text.left(ellipsis);
    const QString tail = text.mid(ellipsis + 1);
    return std::any_of(data.begin(), data.end(),
                       [&](const QString &value) { return value.startsWith(head) && value.endsWith(tail); });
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
    void rebuiltPageKeepsItsScrollPosition_data();
    void rebuiltPageKeepsItsScrollPosition();

private:
    struct TextCheck
    {
        int checked = 0;
        // "what: text" for each visible text that is neither wrapped nor data.
        QStringList faults;
    };
    // The visible labels, buttons, actions and column headers under `root`.
    TextCheck checkTexts(QWidget *root);
    void checkText(const QString &what, const QString &text, TextCheck &check) const;

    std::unique_ptr<LanguageApp> m_app;
    PseudoTranslator m_pseudo;
    QStringList m_data;
    QStringList m_names;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

void tst_ToolScreensLanguage::initTestCase()
{
    m_app = std::make_unique<LanguageApp>();
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    m_data = fixtureStrings(m_app->service.fixtureDirectory());
    QVERIFY(!m_data.isEmpty());
    m_names = untranslatedWords(m_data);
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
    m_testers.clear();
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
        const TextCheck english = checkTexts(screen);
        QVERIFY(!english.faults.isEmpty());
        shownBefore = english.checked;
        QCoreApplication::installTranslator(&m_pseudo);
    }
    // A page that follows the language rebuilds on the event loop, and its new widgets show a
    // moment later: waits until as many texts show as before, all translated.
    const auto settled = [&] {
        screen = m_app->shownScreen();
        const TextCheck check = screen ? checkTexts(screen) : TextCheck{};
        return check.checked >= shownBefore && check.faults.isEmpty();
    };
    QTest::qWaitFor(settled, 5000);
    QVERIFY(screen);
    const TextCheck check = checkTexts(screen);
    QVERIFY2(check.faults.isEmpty(), qPrintable(u'\n' + check.faults.join(u'\n')));
    QCOMPARE_GE(check.checked, shownBefore);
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

tst_ToolScreensLanguage::TextCheck tst_ToolScreensLanguage::checkTexts(QWidget *root)
{
    TextCheck check;
    // The double makes the career cities in code, not from its fixtures.
    const QSet<QString> dataLabels = {QStringLiteral("careerLocation")};
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !dataLabels.contains(label->objectName()))
            checkText(QStringLiteral("label ") + label->objectName(), label->text(), check);
    }
    QList<QAction *> actions;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root))
            continue;
        actions += widget->actions();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkText(QStringLiteral("button ") + button->objectName(), button->text(), check);
        QMenu *menu = nullptr;
        if (auto *tool = qobject_cast<QToolButton *>(widget))
            menu = tool->menu();
        else if (auto *push = qobject_cast<QPushButton *>(widget))
            menu = push->menu();
        if (menu)
            actions += menu->actions();
    }
    for (const QAction *action : std::as_const(actions)) {
        if (!action->isSeparator())
            checkText(QStringLiteral("action ") + action->objectName(), action->text(), check);
    }
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!model || !view->isVisibleTo(root))
            continue;
        if (std::none_of(m_testers.begin(), m_testers.end(), [model](const auto &t) { return t->model() == model; }))
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        const auto *header = view->findChild<QHeaderView *>();
        if (!header || header->orientation() != Qt::Horizontal || !header->isVisibleTo(root))
            continue;
        for (int section = 0; section < model->columnCount(); ++section) {
            if (!header->isSectionHidden(section))
                checkText(QStringLiteral("header"), model->headerData(section, Qt::Horizontal).toString(), check);
        }
    }
    return check;
}

void tst_ToolScreensLanguage::checkText(const QString &what, const QString &text, TextCheck &check) const
{
    static const QRegularExpression innermostWrapped(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    if (!text.contains(word))
        return;
    ++check.checked;
    QString rest = text;
    // Texts put into translated texts are wrapped inside them.
    while (rest.contains(innermostWrapped))
        rest.remove(innermostWrapped);
    rest.remove(QLatin1Char('&'));
    // Commands, paths and elided values are data.
    if (rest.startsWith(QLatin1String("orvella ")) || rest.startsWith(QLatin1String("~/")) || isElidedData(rest, m_data))
        return;
    for (const QString &name : m_names)
        removeWhole(rest, name);
    for (const QString &value : m_data)
        removeWhole(rest, value);
    if (rest.contains(word))
        check.faults.append(what + QStringLiteral(": ") + text);
}

QTEST_MAIN(tst_ToolScreensLanguage)
#include "tst_ToolScreensLanguage.moc"
