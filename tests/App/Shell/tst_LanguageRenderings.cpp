#include "App/Navigation/MacRouter.h"
#include "SessionTabWait.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Shell/InterfaceTranslation.h"
#include "App/Shell/SessionWindow.h"
#include "App/Shell/SessionWindowRoot.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Services/LanguageService.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "UI/LoadStateView.h"

#include "CutTexts.h"
#include "DoubleAppFixture.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTextDocument>
#include <QTreeWidget>

namespace LanguageRenderingsTests {

using namespace CutTexts;

// Where a rendering is taken: a screen of the main window (by its sidebar item), a Settings pane,
// or the session window on its summary or its timeline.
enum class Place { screen, settings, sessionSummary, sessionTimeline };

const QString kSessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

bool writtenIn(const QString &text, const QList<int> &scripts)
{
    return std::any_of(text.cbegin(), text.cend(), [&](QChar c) { return scripts.contains(int(c.script())); });
}

// Whether any label or button shown says something in one of the scripts.
bool showsTextIn(const QWidget *window, const QList<int> &scripts)
{
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!seen(widget))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(widget); label && writtenIn(label->text(), scripts))
            return true;
        if (auto *button = qobject_cast<const QAbstractButton *>(widget); button && writtenIn(button->text(), scripts))
            return true;
    }
    return false;
}

// One widget of each kind the checker reads, sized so that it cuts its text or shows it whole.
enum class Fixture {
    narrowLabel,
    lowLabel,
    elidedLabel,
    wrappedLabel,
    lowWrappedLabel,
    narrowButton,
    narrowSection,
    narrowRow,
    narrowField,
    wideField,
    clampedWithRoom,
    clampedInNarrowRow,
};

const QString kLongText = QStringLiteral("コーディングエージェント");

void placeFixture(Fixture fixture, QWidget *window)
{
    switch (fixture) {
    case Fixture::narrowLabel:
        (new QLabel(kLongText, window))->setGeometry(10, 10, 60, 30);
        return;
    case Fixture::lowLabel:
        (new QLabel(QStringLiteral("Ag"), window))->setGeometry(10, 10, 200, 5);
        return;
    case Fixture::elidedLabel: {
        auto *label = new QLabel(window);
        label->setText(label->fontMetrics().elidedText(kLongText, Qt::ElideRight, 60));
        label->setGeometry(10, 10, 60, 30);
        return;
    }
    case Fixture::wrappedLabel:
    case Fixture::lowWrappedLabel: {
        auto *label = new QLabel(kLongText, window);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 60, fixture == Fixture::wrappedLabel ? 200 : label->fontMetrics().height() + 2);
        return;
    }
    case Fixture::narrowButton:
        (new QPushButton(kLongText, window))->setGeometry(10, 10, 60, 30);
        return;
    case Fixture::narrowSection: {
        auto *table = new QTableWidget(1, 2, window);
        table->setHorizontalHeaderLabels({kLongText, QStringLiteral("B")});
        table->horizontalHeader()->setStretchLastSection(true);
        table->setColumnWidth(0, 50);
        table->setGeometry(10, 10, 300, 200);
        return;
    }
    case Fixture::narrowField:
    case Fixture::wideField: {
        auto *field = new QLineEdit(window);
        field->setPlaceholderText(kLongText);
        field->setClearButtonEnabled(true);
        field->setGeometry(10, 10, fixture == Fixture::narrowField ? 100 : 320, 30);
        return;
    }
    case Fixture::clampedWithRoom:
    case Fixture::clampedInNarrowRow: {
        // A row whose clamped label is held narrower than its text: beside a stretch that leaves
        // room for it, or in a row too narrow for it.
        auto *row = new QWidget(window);
        auto *layout = new QHBoxLayout(row);
        auto *label = new ClampedLabel(kLongText, row);
        label->setMaximumWidth(60);
        layout->addWidget(label);
        layout->addStretch(1);
        row->setGeometry(10, 10, fixture == Fixture::clampedWithRoom ? 380 : 80, 30);
        return;
    }
    case Fixture::narrowRow: {
        auto *tree = new QTreeWidget(window);
        tree->header()->hide();
        tree->addTopLevelItem(new QTreeWidgetItem({kLongText}));
        tree->setGeometry(10, 10, 80, 200);
        return;
    }
    }
}

} // namespace LanguageRenderingsTests

Q_DECLARE_METATYPE(LanguageRenderingsTests::Place)
Q_DECLARE_METATYPE(LanguageRenderingsTests::Fixture)

using namespace LanguageRenderingsTests;

// Every screen, every Settings pane and the session window (summary and timeline) in Japanese,
// Korean and Simplified Chinese over the service double, at the windows' default sizes: saved
// light and dark to be looked at, and checked in both for texts that the taller and wider glyphs
// cut, scrolled to the end of each scrolling page too.
class tst_LanguageRenderings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void checkerFindsCutText_data();
    void checkerFindsCutText();
    void nothingCut_data();
    void nothingCut();

private:
    QWidget *show(Place place, const QString &which);
    QWidget *showSession(SessionTab tab);
    QWidget *showSettings(SettingsPane pane);

    std::unique_ptr<DoubleAppFixture> m_app;
    std::unique_ptr<InterfaceTranslation> m_translation;
};

void tst_LanguageRenderings::initTestCase()
{
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->signInToReadyWindow());
    m_app->main->resize(1240, 820);
    m_translation = std::make_unique<InterfaceTranslation>();
    m_translation->follow(*m_app->environment);
}

void tst_LanguageRenderings::cleanupTestCase()
{
    m_app->model->services().language().setSelectedLanguage(QStringLiteral("en"));
    m_translation.reset();
    m_app.reset();
}

void tst_LanguageRenderings::cleanup()
{
    setScreenshotAppearance(false);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_app->main && window->isVisible())
            window->close();
    }
    QApplication::processEvents();
}

void tst_LanguageRenderings::checkerFindsCutText_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("fault"); // the start of the one fault reported, or none
    QTest::newRow("label narrower than its text") << Fixture::narrowLabel << QStringLiteral("QLabel \"\" \"%1\": 60 wide").arg(kLongText);
    QTest::newRow("label lower than its font") << Fixture::lowLabel << QStringLiteral("QLabel \"\" \"Ag\": 5 high");
    QTest::newRow("label elided to fit") << Fixture::elidedLabel << QString();
    QTest::newRow("label wrapping") << Fixture::wrappedLabel << QString();
    QTest::newRow("wrapping label lower than its lines") << Fixture::lowWrappedLabel
                                                         << QStringLiteral("QLabel \"\" \"%1\": ").arg(kLongText);
    QTest::newRow("button narrower than it asks") << Fixture::narrowButton << QStringLiteral("QPushButton \"\" \"%1\": 60 wide").arg(kLongText);
    QTest::newRow("header section narrower than its title") << Fixture::narrowSection << QStringLiteral("QHeaderView \"\" \"%1\": section 50 wide").arg(kLongText);
    QTest::newRow("field narrower than its placeholder") << Fixture::narrowField << QStringLiteral("QLineEdit \"\" \"%1\": room").arg(kLongText);
    QTest::newRow("field wide enough for its placeholder") << Fixture::wideField << QString();
    QTest::newRow("clamped label cut while its row has room") << Fixture::clampedWithRoom << QStringLiteral("ClampedLabel \"\" \"%1\": elided at 60 wide in a row 380 wide").arg(kLongText);
    QTest::newRow("clamped label cut in a row too narrow") << Fixture::clampedInNarrowRow << QString();
    QTest::newRow("item row narrower than it asks") << Fixture::narrowRow << QStringLiteral("QTreeWidget \"\" \"%1\": row").arg(kLongText);
}

// The checker itself: each kind of cut it looks for is reported, and texts that fit by wrapping
// or eliding are not.
void tst_LanguageRenderings::checkerFindsCutText()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, fault);
    QWidget window;
    window.resize(400, 300);
    placeFixture(fixture, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = cutTexts(&window);
    if (fault.isEmpty()) {
        QCOMPARE(cut, QStringList());
        return;
    }
    QCOMPARE(cut.size(), 1);
    QVERIFY2(cut.first().startsWith(fault), qPrintable(cut.first()));
}

void tst_LanguageRenderings::nothingCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("scripts");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    const QList<std::tuple<QString, QList<int>>> languages{
        {QStringLiteral("ja"), {QChar::Script_Hiragana, QChar::Script_Katakana, QChar::Script_Han}},
        {QStringLiteral("ko"), {QChar::Script_Hangul}},
        {QStringLiteral("zh"), {QChar::Script_Han}},
    };
    QList<std::tuple<Place, QString, QString>> places;
    for (const MacSidebarItem item : MacSidebarItems::all()) {
        const QString raw = MacSidebarItems::rawValue(item);
        places.append({Place::screen, raw, raw});
    }
    for (const SettingsPane pane : SettingsPanes::offeredPanes()) {
        const QString raw = SettingsPanes::rawValue(pane);
        places.append({Place::settings, raw, QStringLiteral("settings-") + raw});
    }
    places.append({Place::sessionSummary, kSessionId, QStringLiteral("session-summary")});
    places.append({Place::sessionTimeline, kSessionId, QStringLiteral("session-timeline")});
    for (const auto &[language, scripts] : languages) {
        for (const auto &[place, which, name] : places) {
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + name))
                << language << scripts << place << which << QStringLiteral("language-%1-%2").arg(language, name);
        }
    }
}

// Each place, once shown in the language, is saved light and dark and shows no cut text in
// either appearance.
void tst_LanguageRenderings::nothingCut()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, scripts);
    QFETCH(Place, place);
    QFETCH(QString, which);
    QFETCH(QString, name);
    m_app->model->services().language().setSelectedLanguage(language);
    QApplication::processEvents();
    QWidget *window = show(place, which);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(settled(window), 10000);
    // The account's preferences, once loaded, set the language they hold (English in the
    // double's fixtures): the language is chosen again after they have.
    m_app->model->services().language().setSelectedLanguage(language);
    QTRY_VERIFY_WITH_TIMEOUT(settled(window), 10000);
    QVERIFY(QTest::qWaitFor([window] { return layoutStable(window); }, 15000));
    QTRY_VERIFY2(showsTextIn(window, scripts), "nothing shown is in the language");
    QStringList cut;
    for (const bool dark : {false, true}) {
        setScreenshotAppearance(dark);
        QVERIFY(QTest::qWaitFor([window] { return layoutStable(window); }, 15000));
        QVERIFY(Screenshots::save(window, dark ? name + QStringLiteral("-dark") : name));
        const QString appearance = dark ? QStringLiteral("dark: ") : QStringLiteral("light: ");
        for (const QString &fault : cutTexts(window))
            cut.append(appearance + fault);
        // What a scrolling page holds below its first screenful is checked scrolled into view.
        for (QScrollArea *page : window->findChildren<QScrollArea *>()) {
            QScrollBar *bar = page->verticalScrollBar();
            if (!seen(page) || bar->maximum() == 0)
                continue;
            const int top = bar->value();
            bar->setValue(bar->maximum());
            QVERIFY(QTest::qWaitFor([window] { return layoutStable(window); }, 15000));
            for (const QString &fault : cutTexts(window))
                cut.append(appearance + QStringLiteral("scrolled: ") + fault);
            bar->setValue(top);
        }
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
}

QWidget *tst_LanguageRenderings::show(Place place, const QString &which)
{
    switch (place) {
    case Place::screen:
        m_app->model->router().setSelection(*MacSidebarItems::fromRawValue(which));
        return m_app->main;
    case Place::settings:
        return showSettings(*SettingsPanes::fromRawValue(which));
    case Place::sessionSummary:
        return showSession(SessionTab::summary);
    case Place::sessionTimeline:
        return showSession(SessionTab::timeline);
    }
    return nullptr;
}

// A session window at its default size, on the tab (the timeline with its events loaded).
QWidget *tst_LanguageRenderings::showSession(SessionTab tab)
{
    m_app->windows->openSessionWindow(SessionRef{kSessionId});
    auto *window = qobject_cast<SessionWindow *>(DoubleAppFixture::shownWindow(QStringLiteral("session-") + kSessionId));
    if (!window)
        return nullptr;
    return showSessionTab(window, tab) ? window : nullptr;
}

QWidget *tst_LanguageRenderings::showSettings(SettingsPane pane)
{
    m_app->model->settingsRouter().setPane(pane);
    m_app->windows->openSettings();
    return DoubleAppFixture::shownWindow(QStringLiteral("settings"));
}

QTEST_MAIN(tst_LanguageRenderings)
#include "tst_LanguageRenderings.moc"
