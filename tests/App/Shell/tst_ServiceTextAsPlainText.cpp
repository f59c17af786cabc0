#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Shell/MainWindowRoot.h"
#include "UI/Badges.h"

#include "DoubleAppFixture.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

namespace {

// Prefixed to every display text the double answers with: an image that would be fetched, a
// link and a style, all of which a label reading markup would render.
const QString hostilePrefix = QStringLiteral(
    R"(<img src="http://127.0.0.1:1/x.png"><a href="http://evil.example">x</a><b>bold</b>)");
const QString hostileImage = QStringLiteral("http://127.0.0.1:1/x.png");
const QString hostileLink = QStringLiteral("http://evil.example");
const QStringList hostileTags = {QStringLiteral("<img"), QStringLiteral("<a href"), QStringLiteral("<b>")};

// Fields the client shows as text. Ids, enumerations, dates, numbers, URLs and JSON the client
// parses keep their values, so every screen still decodes its answer.
const QSet<QString> displayFields = {
    "name", "title", "description", "summary", "content", "detail", "actionText", "aiSummary",
    "aiRecommendedActions", "aiUserPersona", "aiContext", "codingAgentSummary", "command",
    "originalCommand", "mainCommand", "prompt", "query", "response", "hostname", "machineName",
    "host", "alias", "project", "companyName", "city", "region", "countryName", "continentName",
    "org", "error", "errorMsg", "limitName", "deviceName", "pwd", "filesEdited", "repository",
    "mappingKey", "mappingValue", "location", "path", "userAgent", "email", "providerUsername",
    "providerEmail", "username", "toolName", "tool", "model", "aiModelName", "modelsUsed",
    "language", "word", "tags", "topCommand", "requestBody", "responseBody", "toolOutput", "osName"};

QJsonValue hostile(const QJsonValue &value, const QString &field)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = hostile(it.value(), it.key());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = hostile(*it, field);
        return array;
    }
    if (value.isString() && !value.toString().isEmpty() && displayFields.contains(field))
        return hostilePrefix + value.toString();
    return value;
}

// A copy of the double's fixtures with every display text made hostile.
bool writeHostileFixtures(const QString &from, const QString &to)
{
    QDirIterator files(from, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QJsonValue value = hostile(QJsonDocument::fromJson(in.readAll()).object(), QString());
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QFile out(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly))
            return false;
        out.write(QJsonDocument(value.toObject()).toJson());
    }
    return true;
}

bool holdsHostileTag(const QString &text)
{
    return std::any_of(hostileTags.begin(), hostileTags.end(), [&](const QString &tag) { return text.contains(tag); });
}

// What QLabel and QToolTip do with text of their format: AutoText is markup when it looks like it.
bool rendersHostileMarkup(const QString &text, Qt::TextFormat format)
{
    if (!holdsHostileTag(text) || format == Qt::PlainText || format == Qt::MarkdownText)
        return false;
    return format == Qt::RichText || Qt::mightBeRichText(text);
}

// A document holding the hostile image or link as an element rather than as its text.
bool documentHoldsHostileElement(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == hostileImage)
                return true;
            if (format.isAnchor() && format.anchorHref().startsWith(hostileLink))
                return true;
        }
    }
    return false;
}

QString describe(const QObject *object, const QString &what, const QString &text)
{
    QStringList path;
    for (const QObject *o = object; o && path.size() < 3; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return QStringLiteral("%1 %2: %3").arg(path.join(u'/'), what, text.left(60));
}

QString labelText(const QLabel *label)
{
    // A clamped label keeps its whole text, however it is cut on screen.
    return label->text();
}

// The tooltip a view shows over a cell, as its delegate hands it to QToolTip.
QString shownToolTip(QAbstractItemView *view, const QModelIndex &index)
{
    const QRect rect = view->visualRect(index);
    if (!rect.isValid() || !view->viewport()->rect().intersects(rect))
        return {};
    // A tooltip being hidden keeps its text for a while: a sentinel tells it from a new one.
    const QString sentinel = QStringLiteral("\u2063");
    QToolTip::showText(view->viewport()->mapToGlobal(rect.center()), sentinel, view);
    QHelpEvent event(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(view->viewport(), &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text == sentinel ? QString() : text;
}

// The tooltips the views show over their first cells, with a model tester on each of our models.
void checkItemViews(QWidget *root, QStringList &faults, std::vector<std::unique_ptr<QAbstractItemModelTester>> &testers)
{
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!model || !view->isVisibleTo(root))
            continue;
        // The item widgets' own models are Qt's; the testers check ours.
        if (!view->inherits("QTreeWidget") && !view->inherits("QListWidget") && !view->inherits("QTableWidget"))
            testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        for (int column = 0; column < model->columnCount(); ++column) {
            for (int row = 0; row < std::min(model->rowCount(), 5); ++row) {
                const QString tip = shownToolTip(view, model->index(row, column));
                if (rendersHostileMarkup(tip, Qt::AutoText)) {
                    faults.append(describe(view, QStringLiteral("cell tooltip, column %1").arg(column), tip));
                    break;
                }
            }
        }
    }
}

// The widgets under `root` that would render service text as markup.
QStringList markupFaults(QWidget *root, std::vector<std::unique_ptr<QAbstractItemModelTester>> &testers)
{
    QStringList faults;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && rendersHostileMarkup(labelText(label), label->textFormat()))
            faults.append(describe(label, QStringLiteral("label"), labelText(label)));
    }
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(root) && rendersHostileMarkup(widget->toolTip(), Qt::AutoText))
            faults.append(describe(widget, QStringLiteral("tooltip"), widget->toolTip()));
    }
    for (QTextEdit *edit : root->findChildren<QTextEdit *>()) {
        if (edit->isVisibleTo(root) && documentHoldsHostileElement(edit->document()))
            faults.append(describe(edit, QStringLiteral("document"), edit->toPlainText()));
    }
    checkItemViews(root, faults, testers);
    return faults;
}

// Whether the hostile text has reached the screen: a label, a document or a cell shows it.
bool showsHostileText(QWidget *root)
{
    const QString marker = QStringLiteral("bold</b>");
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && labelText(label).contains(marker))
            return true;
    }
    for (const QTextEdit *edit : root->findChildren<QTextEdit *>()) {
        if (edit->isVisibleTo(root) && edit->toPlainText().contains(marker))
            return true;
    }
    for (const QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model || !view->isVisibleTo(root))
            continue;
        for (int row = 0; row < std::min(model->rowCount(), 20); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
                    if (index.data(role).toString().contains(marker))
                        return true;
                }
                for (int role = Qt::UserRole; role < Qt::UserRole + 40; ++role) {
                    if (index.data(role).toString().contains(marker))
                        return true;
                }
            }
        }
    }
    return false;
}

// The application over the double answering from hostile fixtures.
struct HostileApp : DoubleAppFixture
{
    HostileApp()
    {
        fixturesWritten = writeHostileFixtures(service.fixtureDirectory(), fixtures.path());
        service.setFixtureDirectory(fixtures.path());
    }

    // True once the double has had no new request for a few rounds of the event loop.
    bool quiet()
    {
        const auto count = service.requests().size();
        const bool same = count == lastRequestCount;
        lastRequestCount = count;
        quietRounds = same ? quietRounds + 1 : 0;
        return quietRounds >= 4;
    }

    QTemporaryDir fixtures;
    bool fixturesWritten = false;
    qsizetype lastRequestCount = -1;
    int quietRounds = 0;
};

} // namespace

Q_DECLARE_METATYPE(MacSidebarItem)
Q_DECLARE_METATYPE(MacRoutePath)
Q_DECLARE_METATYPE(SettingsPane)

// Every screen over a service whose display texts are markup (an image, a link, bold): each
// label, tooltip and document shows that markup as the text it is.
class tst_ServiceTextAsPlainText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void screenShowsServiceMarkupAsText_data();
    void screenShowsServiceMarkupAsText();
    void settingsPaneShowsServiceMarkupAsText_data();
    void settingsPaneShowsServiceMarkupAsText();

private:
    void checkWindow(QWidget *window, bool showsServiceText);

    std::unique_ptr<HostileApp> m_app;
};

void tst_ServiceTextAsPlainText::initTestCase()
{
    m_app = std::make_unique<HostileApp>();
    QVERIFY(m_app->fixturesWritten);
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    m_app->main->resize(1400, 900);
    const auto signIn = m_app->signIn();
    QVERIFY(signIn.finished);
    QVERIFY(!signIn.error);
    QTRY_COMPARE(m_app->main->root()->phase(), MainWindowRoot::Phase::ready);
}

void tst_ServiceTextAsPlainText::cleanupTestCase()
{
    m_app.reset();
}

void tst_ServiceTextAsPlainText::checkWindow(QWidget *window, bool showsServiceText)
{
    if (showsServiceText)
        QTRY_VERIFY_WITH_TIMEOUT(showsHostileText(window), 10000);
    m_app->quietRounds = 0;
    QTRY_VERIFY_WITH_TIMEOUT(m_app->quiet(), 10000);
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    const QStringList faults = markupFaults(window, testers);
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

void tst_ServiceTextAsPlainText::screenShowsServiceMarkupAsText_data()
{
    // Screens whose fixtures hold no display text, or show it only painted.
    const QSet<MacSidebarItem> withoutServiceText = {
        MacSidebarItem::codingActivity, MacSidebarItem::notifications, MacSidebarItem::aiUsage, MacSidebarItem::dotfiles,
        MacSidebarItem::downloads, MacSidebarItem::virtualInvoices, MacSidebarItem::siteConfiguration};
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<MacRoutePath>("path");
    QTest::addColumn<bool>("showsServiceText");
    for (MacSidebarItem item : MacSidebarItems::all())
        QTest::newRow(qPrintable(MacSidebarItems::rawValue(item))) << item << MacRoutePath{} << !withoutServiceText.contains(item);
    const auto detail = [](const char *name, MacSidebarItem item, const MacRoute &route, bool showsServiceText = true) {
        QTest::newRow(name) << item << MacRoutePath{route} << showsServiceText;
    };
    detail("session", MacSidebarItem::sessions, MacRoute::session(QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084")));
    detail("project", MacSidebarItem::projects, MacRoute::project(QStringLiteral("29a21752910331d525350166")), false);
    detail("command", MacSidebarItem::commands, MacRoute::command(918442));
    detail("aiQueryDetail", MacSidebarItem::aiQueryHistory, MacRoute::aiQueryDetail(3310));
    detail("virtualInvoice", MacSidebarItem::virtualInvoices, MacRoute::virtualInvoice(3300), false);
    detail("allTeams", MacSidebarItem::team, MacRoute::allTeams());
    detail("auditLog", MacSidebarItem::account, MacRoute::auditLog(), false);
}

void tst_ServiceTextAsPlainText::screenShowsServiceMarkupAsText()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(MacRoutePath, path);
    QFETCH(bool, showsServiceText);
    m_app->model->router().navigate(item, path);
    checkWindow(m_app->main, showsServiceText);
}

void tst_ServiceTextAsPlainText::settingsPaneShowsServiceMarkupAsText_data()
{
    QTest::addColumn<SettingsPane>("pane");
    QTest::addColumn<bool>("showsServiceText");
    for (SettingsPane pane : SettingsPanes::offeredPanes()) {
        const bool showsServiceText = pane != SettingsPane::general && pane != SettingsPane::thisMac;
        QTest::newRow(qPrintable(SettingsPanes::rawValue(pane))) << pane << showsServiceText;
    }
}

void tst_ServiceTextAsPlainText::settingsPaneShowsServiceMarkupAsText()
{
    QFETCH(SettingsPane, pane);
    QFETCH(bool, showsServiceText);
    m_app->model->settingsRouter().open(pane);
    m_app->windows->openSettings();
    QWidget *settings = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != m_app->main && w->inherits("SettingsWindow"))
            settings = w;
    }
    QVERIFY(settings);
    checkWindow(settings, showsServiceText);
}

QTEST_MAIN(tst_ServiceTextAsPlainText)
#include "tst_ServiceTextAsPlainText.moc"
