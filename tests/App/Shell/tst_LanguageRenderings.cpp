#include "App/Navigation/MacRouter.h"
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

#include "DoubleAppFixture.h"
#include "ScreenshotAppearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTextDocument>
#include <QTreeWidget>

namespace LanguageRenderingsTests {

enum class Screen { overview, timeline, commands, settingsAccount };

const QString kSessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

QString describe(const QWidget *widget, const QString &text, const QString &fault)
{
    return QStringLiteral("%1 \"%2\" \"%3\": %4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text, fault);
}

// The width a label's text needs: its widest line, less the mnemonic marker of a buddy label.
int textWidth(const QLabel *label)
{
    QString text = label->text();
    if (label->buddy())
        text.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The room QLabel leaves its text: the contents less its margin and its indent (which a framed
// label takes as half an x when none is set).
int textRoom(const QLabel *label)
{
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const bool indented = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label->contentsRect().width() - 2 * label->margin() - (indented ? indent : 0);
}

QStringList labelFaults(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    QStringList faults;
    const int lines = label->wordWrap() ? 1 : int(text.count(QLatin1Char('\n'))) + 1;
    const int height = label->contentsRect().height() - 2 * label->margin();
    if (height < label->fontMetrics().height() * lines)
        faults.append(describe(label, text, QStringLiteral("%1 high, its font needs %2")
                                                .arg(height).arg(label->fontMetrics().height() * lines)));
    // Wrapping and rich texts lay out by other rules. A text elided on purpose was cut to fit,
    // so it passes.
    if (label->wordWrap() || isRichText(label))
        return faults;
    if (textRoom(label) < textWidth(label))
        faults.append(describe(label, text, QStringLiteral("%1 wide, its text needs %2")
                                                .arg(textRoom(label)).arg(textWidth(label))));
    return faults;
}

QStringList buttonFaults(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    QStringList faults;
    if (button->width() < button->sizeHint().width())
        faults.append(describe(button, text, QStringLiteral("%1 wide, it asks for %2")
                                                 .arg(button->width()).arg(button->sizeHint().width())));
    if (button->height() < button->fontMetrics().height())
        faults.append(describe(button, text, QStringLiteral("%1 high, its font needs %2")
                                                 .arg(button->height()).arg(button->fontMetrics().height())));
    return faults;
}

// The width a line edit draws its text in: its contents inside the frame, less its text
// margins, the side buttons it keeps room for (the clear button even while hidden by its fade)
// and the small margin on each side.
int textRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width();
    room -= edit->textMargins().left() + edit->textMargins().right() + 2 * 2;
    const int sideMargin = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit) / 4;
    for (const QToolButton *side : edit->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (side->isVisibleTo(edit))
            room -= side->width() + sideMargin;
    }
    return room;
}

// An empty field shows its placeholder, which it elides when the room is short.
QStringList placeholderFaults(const QLineEdit *edit)
{
    const QString placeholder = edit->placeholderText();
    if (!edit->text().isEmpty() || placeholder.isEmpty())
        return {};
    const int needs = edit->fontMetrics().horizontalAdvance(placeholder);
    if (textRoom(edit) >= needs)
        return {};
    return {describe(edit, placeholder, QStringLiteral("room %1 wide, its placeholder needs %2").arg(textRoom(edit)).arg(needs))};
}

// A section draws its text between the style's header margins, beside the sort mark when it
// shows one.
int sectionNeeds(const QHeaderView *header, int logical, const QString &text)
{
    const QVariant font = header->model()->headerData(logical, header->orientation(), Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int needs = metrics.horizontalAdvance(text) + 2 * margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
        needs += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    return needs;
}

QStringList headerFaults(const QHeaderView *header)
{
    if (!header->model() || header->orientation() != Qt::Horizontal)
        return {};
    QStringList faults;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = header->model()->headerData(logical, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int needs = sectionNeeds(header, logical, text);
        if (header->sectionSize(logical) < needs)
            faults.append(describe(header, text, QStringLiteral("section %1 wide, its text needs %2")
                                                     .arg(header->sectionSize(logical)).arg(needs)));
    }
    return faults;
}

// Rows of a widget item view hold the application's own texts (the sidebar's items), which its
// delegate elides when the column is narrower than a row asks.
QStringList itemFaults(const QTreeWidget *view)
{
    QStringList faults;
    const QRect shown = view->viewport()->rect();
    for (QModelIndex index = view->model()->index(0, 0); index.isValid(); index = view->indexBelow(index)) {
        const QRect rect = view->visualRect(index);
        const int asks = view->sizeHintForIndex(index).width();
        if (rect.intersects(shown) && rect.width() < asks)
            faults.append(describe(view, index.data().toString(),
                                   QStringLiteral("row %1 wide, it asks for %2").arg(rect.width()).arg(asks)));
    }
    return faults;
}

// Whether the user sees the widget at all: shown, and not wholly beyond an ancestor's edges
// (visibleRegion() would not do: it leaves out what children cover, all of a scroll area).
bool seen(const QWidget *widget)
{
    if (!widget->isVisible())
        return false;
    QRect shown = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        if (shown.isEmpty())
            return false;
    }
    return true;
}

// The texts a window shows cut: single-line labels narrower than their text, buttons narrower
// than they ask, labels and buttons lower than their font, header sections narrower than their
// title, widget item rows narrower than they ask, empty fields narrower than their placeholder.
QStringList cutTexts(const QWidget *window)
{
    QStringList faults;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!seen(widget))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            faults += labelFaults(label);
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            faults += buttonFaults(button);
        else if (auto *header = qobject_cast<const QHeaderView *>(widget))
            faults += headerFaults(header);
        else if (auto *tree = qobject_cast<const QTreeWidget *>(widget))
            faults += itemFaults(tree);
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            faults += placeholderFaults(edit);
    }
    return faults;
}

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

// Whether the widget is shown in its window or about to be: nothing between them was hidden on
// purpose (a widget just added to a shown layout is not visible until the next turn).
bool shownOrPending(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

// No load state the window shows, or is about to show, is waiting for its data.
bool settled(const QWidget *window)
{
    const QList<LoadStateView *> states = window->findChildren<LoadStateView *>();
    return std::none_of(states.cbegin(), states.cend(), [window](const LoadStateView *state) {
        return shownOrPending(state, window) && state->stateKind() == PageStateKind::Loading;
    });
}

// Where every shown widget of the window is, and what the shown labels and buttons say.
QStringList layoutOf(const QWidget *window)
{
    QStringList layout;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QRect g = widget->geometry();
        QString text;
        if (auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        layout.append(QStringLiteral("%1 %2,%3 %4x%5 %6")
                          .arg(quintptr(widget)).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(text));
    }
    return layout;
}

// The window's layout no longer changes from one turn of the event loop to the next: a screen
// built again lays out its cards over a few turns. (Pixels would not do: a caret blinks.)
bool layoutStable(const QWidget *window)
{
    const QStringList before = layoutOf(window);
    QCoreApplication::processEvents();
    return layoutOf(window) == before;
}

// One widget of each kind the checker reads, sized so that it cuts its text or shows it whole.
enum class Fixture {
    narrowLabel,
    lowLabel,
    elidedLabel,
    wrappedLabel,
    narrowButton,
    narrowSection,
    narrowRow,
    narrowField,
    wideField,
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
    case Fixture::wrappedLabel: {
        auto *label = new QLabel(kLongText, window);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 60, 200);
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

Q_DECLARE_METATYPE(LanguageRenderingsTests::Screen)
Q_DECLARE_METATYPE(LanguageRenderingsTests::Fixture)

using namespace LanguageRenderingsTests;

// The main screens in Japanese, Korean and Simplified Chinese over the service double, at the
// windows' default sizes: saved light and dark to be looked at, and checked for texts that the
// taller and wider glyphs cut.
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
    QWidget *showScreen(Screen screen);
    QWidget *showTimeline();
    QWidget *showSettingsAccount();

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
    QTest::newRow("button narrower than it asks") << Fixture::narrowButton << QStringLiteral("QPushButton \"\" \"%1\": 60 wide").arg(kLongText);
    QTest::newRow("header section narrower than its title") << Fixture::narrowSection << QStringLiteral("QHeaderView \"\" \"%1\": section 50 wide").arg(kLongText);
    QTest::newRow("field narrower than its placeholder") << Fixture::narrowField << QStringLiteral("QLineEdit \"\" \"%1\": room").arg(kLongText);
    QTest::newRow("field wide enough for its placeholder") << Fixture::wideField << QString();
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
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("name");
    const QList<std::tuple<QString, QList<int>>> languages{
        {QStringLiteral("ja"), {QChar::Script_Hiragana, QChar::Script_Katakana, QChar::Script_Han}},
        {QStringLiteral("ko"), {QChar::Script_Hangul}},
        {QStringLiteral("zh"), {QChar::Script_Han}},
    };
    const QList<std::tuple<Screen, QString>> screens{
        {Screen::overview, QStringLiteral("overview")},
        {Screen::timeline, QStringLiteral("session-timeline")},
        {Screen::commands, QStringLiteral("commands")},
        {Screen::settingsAccount, QStringLiteral("settings-account")},
    };
    for (const auto &[language, scripts] : languages) {
        for (const auto &[screen, name] : screens) {
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + name))
                << language << scripts << screen << QStringLiteral("language-%1-%2").arg(language, name);
        }
    }
}

// Each screen, once shown in the language, is saved light and dark and shows no cut text.
void tst_LanguageRenderings::nothingCut()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, scripts);
    QFETCH(Screen, screen);
    QFETCH(QString, name);
    m_app->model->services().language().setSelectedLanguage(language);
    QApplication::processEvents();
    QWidget *window = showScreen(screen);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(settled(window), 10000);
    QTRY_VERIFY(layoutStable(window));
    QTRY_VERIFY2(showsTextIn(window, scripts), "nothing shown is in the language");
    QVERIFY(Screenshots::saveLightAndDark(window, name));
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
}

QWidget *tst_LanguageRenderings::showScreen(Screen screen)
{
    switch (screen) {
    case Screen::overview:
        m_app->model->router().setSelection(MacSidebarItem::overview);
        return m_app->main;
    case Screen::commands:
        m_app->model->router().setSelection(MacSidebarItem::commands);
        return m_app->main;
    case Screen::timeline:
        return showTimeline();
    case Screen::settingsAccount:
        return showSettingsAccount();
    }
    return nullptr;
}

// A session window at its default size, on the session's timeline with its events loaded.
QWidget *tst_LanguageRenderings::showTimeline()
{
    m_app->windows->openSessionWindow(SessionRef{kSessionId});
    auto *window = qobject_cast<SessionWindow *>(DoubleAppFixture::shownWindow(QStringLiteral("session-") + kSessionId));
    if (!window)
        return nullptr;
    SessionWorkspaceContent *content = window->root()->workspace()->content();
    if (!QTest::qWaitFor([content] { return content->session(); }, 10000))
        return nullptr;
    content->selectTab(SessionTab::timeline);
    if (!QTest::qWaitFor([content] { return content->timelineStore().events().hasValue(); }, 10000))
        return nullptr;
    return window;
}

QWidget *tst_LanguageRenderings::showSettingsAccount()
{
    m_app->model->settingsRouter().setPane(SettingsPane::account);
    m_app->windows->openSettings();
    return DoubleAppFixture::shownWindow(QStringLiteral("settings"));
}

QTEST_MAIN(tst_LanguageRenderings)
#include "tst_LanguageRenderings.moc"
