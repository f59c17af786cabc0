#include "App/Menus/AppMenuBar.h"
#include "App/Shell/InterfaceTranslation.h"
#include "App/Shell/MainWindowRoot.h"
#include "App/Sidebar/SidebarView.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/Teams/TeamToolbar.h"
#include "Services/LanguageService.h"

#include "DoubleAppFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace LiveLanguageSwitchTests {

const QString sessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084"); // a session of the double with a timeline
constexpr int sessionIdRole = Qt::UserRole + 1;                        // the prompts list's session id

const QRegularExpression englishMonthDay(QStringLiteral("^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{1,2}$"));
const QRegularExpression englishMonth(QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
const QRegularExpression englishWeekday(QStringLiteral("\\b(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day\\b"));
const QRegularExpression englishClock(QStringLiteral("\\d{1,2}:\\d{2}(:\\d{2})? (AM|PM)"));
const QRegularExpression japaneseMonthDay(QStringLiteral("^\\d{1,2}月\\d{1,2}日$"));
const QRegularExpression japaneseClock(QStringLiteral("^\\d{1,2}:\\d{2}$"));

// The texts of the labels inside the shown widgets of this object name.
QStringList labelTexts(const QWidget *root, const QString &objectName)
{
    QStringList texts;
    for (const QWidget *widget : root->findChildren<QWidget *>(objectName)) {
        if (!widget->isVisible())
            continue;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            texts.append(label->text());
    }
    return texts;
}

// The texts of the first rows of every shown item view inside the root, all columns.
QStringList itemTexts(const QWidget *root)
{
    QStringList texts;
    for (const QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model)
            continue;
        for (int row = 0; row < std::min(model->rowCount(), 20); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                texts.append(model->index(row, column).data().toString());
        }
    }
    return texts;
}

bool anyMatches(const QStringList &texts, const QRegularExpression &pattern)
{
    return std::any_of(texts.begin(), texts.end(), [&pattern](const QString &text) { return text.contains(pattern); });
}

} // namespace LiveLanguageSwitchTests

using namespace LiveLanguageSwitchTests;

// A switch of language while screens and windows are open: what they show, dates and times
// included, turns into the new language at once, and what the person chose stays chosen.
class tst_LiveLanguageSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void promptsDayHeadersAndTimesFollow();
    void teamInvitationsBadgeStaysOnItsButton();
    void sessionWindowKeepsItsTab();

private:
    void show(MacSidebarItem item);
    void switchTo(const QString &code);

    std::unique_ptr<DoubleAppFixture> m_app;
    std::unique_ptr<InterfaceTranslation> m_translation;
};

void tst_LiveLanguageSwitch::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->listening);
    QVERIFY(m_app->main);
    // As main() does: the interface follows the chosen language from the start.
    m_translation = std::make_unique<InterfaceTranslation>();
    m_translation->follow(*m_app->environment);
    QVERIFY(m_app->signInToReadyWindow());
    m_app->main->resize(1280, 800);
}

void tst_LiveLanguageSwitch::cleanup()
{
    m_translation.reset();
    m_app.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_LiveLanguageSwitch::show(MacSidebarItem item)
{
    auto *sidebar = m_app->main->findChild<SidebarView *>();
    QVERIFY(sidebar);
    QTRY_VERIFY(sidebar->rowOf(item));
    sidebar->list()->setCurrentItem(sidebar->rowOf(item));
}

void tst_LiveLanguageSwitch::switchTo(const QString &code)
{
    m_app->model->services().language().setSelectedLanguage(code);
    QCOMPARE(QLocale().name().left(2), code.left(2));
}

// The day sections and the sessions' start times were written once in English and kept until
// the next start of the application.
void tst_LiveLanguageSwitch::promptsDayHeadersAndTimesFollow()
{
    show(MacSidebarItem::prompts);
    QTRY_VERIFY(!labelTexts(m_app->main, QStringLiteral("promptSessionRow")).isEmpty());
    const QStringList englishHeaders = labelTexts(m_app->main, QStringLiteral("promptDayHeader"));
    QVERIFY2(anyMatches(englishHeaders, englishMonthDay), qPrintable(englishHeaders.join(u'|')));
    QVERIFY(anyMatches(labelTexts(m_app->main, QStringLiteral("promptSessionRow")), englishClock));

    QListWidget *list = nullptr;
    for (QListWidget *candidate : m_app->main->findChildren<QListWidget *>()) {
        if (candidate->isVisible() && candidate->count() > 3)
            list = candidate;
    }
    QVERIFY(list);
    QListWidgetItem *chosen = nullptr;
    for (int row = list->count() - 1; row >= 0 && !chosen; --row) {
        if (list->item(row)->data(sessionIdRole).isValid())
            chosen = list->item(row);
    }
    QVERIFY(chosen);
    const QString chosenId = chosen->data(sessionIdRole).toString();
    list->setCurrentItem(chosen);

    switchTo(QStringLiteral("ja"));
    const auto writtenInJapanese = [this] {
        QTRY_VERIFY(anyMatches(labelTexts(m_app->main, QStringLiteral("promptDayHeader")), japaneseMonthDay));
        const QStringList headers = labelTexts(m_app->main, QStringLiteral("promptDayHeader"));
        QVERIFY2(!anyMatches(headers, englishMonth) && !anyMatches(headers, englishWeekday), qPrintable(headers.join(u'|')));
        const QStringList rows = labelTexts(m_app->main, QStringLiteral("promptSessionRow"));
        QVERIFY2(!anyMatches(rows, englishClock), qPrintable(rows.join(u'|')));
        QVERIFY(anyMatches(rows, japaneseClock));
    };
    writtenInJapanese();
    if (QTest::currentTestFailed())
        return;
    // The list writes its rows again whenever its sessions load, in the locale it has then: the
    // one its window had when it was made, until the window was told of the new one.
    QPointer<QWidget> firstRow = m_app->main->findChild<QWidget *>(QStringLiteral("promptSessionRow"));
    QAction *refresh = m_app->main->menus()->action(QStringLiteral("refresh"));
    QVERIFY(refresh);
    QTRY_VERIFY(refresh->isEnabled());
    refresh->trigger();
    QTRY_VERIFY(!firstRow);
    writtenInJapanese();

    QListWidget *rebuilt = nullptr;
    for (QListWidget *candidate : m_app->main->findChildren<QListWidget *>()) {
        if (candidate->isVisible() && candidate->count() > 3)
            rebuilt = candidate;
    }
    QVERIFY(rebuilt);
    QTRY_VERIFY(rebuilt->currentItem());
    QCOMPARE(rebuilt->currentItem()->data(sessionIdRole).toString(), chosenId);
}

// The badge was placed once, when the count changed, at the corner of the size the button had
// then: a button built with its invitations already loaded put it outside itself.
void tst_LiveLanguageSwitch::teamInvitationsBadgeStaysOnItsButton()
{
    show(MacSidebarItem::team);
    const auto shownButton = [this]() -> TeamInvitationsButton * {
        for (auto *button : m_app->main->findChildren<TeamInvitationsButton *>()) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    };
    const auto badgeOnButton = [](const TeamInvitationsButton *button) {
        return button->badge()->isVisible() && button->rect().contains(button->badge()->geometry())
            && button->badge()->geometry().right() == button->rect().right();
    };
    TeamInvitationsButton *button = nullptr;
    QTRY_VERIFY((button = shownButton()) && button->pendingCount() > 0);
    QTRY_VERIFY(badgeOnButton(button));
    const QString count = button->badge()->text();

    switchTo(QStringLiteral("ko"));
    QPointer<TeamInvitationsButton> before(button);
    QTRY_VERIFY(!before || !before->isVisible());
    QTRY_VERIFY((button = shownButton()));
    QTRY_VERIFY2(badgeOnButton(button), qPrintable(QStringLiteral("badge at %1,%2 on a button %3 wide")
                                                       .arg(button->badge()->x())
                                                       .arg(button->badge()->y())
                                                       .arg(button->width())));
    QCOMPARE(button->badge()->text(), count);

    button->resize(button->width() + 20, button->height());
    QVERIFY(badgeOnButton(button));
}

// The window's content was built again with the tab it opened with, and the locale it opened
// with: Timeline fell back to Summary, and the timeline kept English times.
void tst_LiveLanguageSwitch::sessionWindowKeepsItsTab()
{
    m_app->windows->openSessionWindow(SessionRef{sessionId});
    QWidget *window = nullptr;
    QTRY_VERIFY((window = DoubleAppFixture::shownWindow(QStringLiteral("session-") + sessionId)));
    SessionWorkspaceContent *content = nullptr;
    QTRY_VERIFY((content = window->findChild<SessionWorkspaceContent *>()));
    QTRY_VERIFY_WITH_TIMEOUT(content->session(), 10000);
    QAbstractButton *timelineTab = nullptr;
    QTRY_VERIFY((timelineTab = content->findChild<QAbstractButton *>(QStringLiteral("tab-timeline"))) && timelineTab->isEnabled());
    QTest::mouseClick(timelineTab, Qt::LeftButton);
    QCOMPARE(content->tab(), SessionTab::timeline);
    QTRY_VERIFY2_WITH_TIMEOUT(anyMatches(itemTexts(window), englishClock), qPrintable(itemTexts(window).join(u'|')), 10000);

    switchTo(QStringLiteral("ja"));
    QPointer<SessionWorkspaceContent> before(content);
    QTRY_VERIFY(!before);
    QTRY_VERIFY((content = window->findChild<SessionWorkspaceContent *>()));
    QCOMPARE(content->tab(), SessionTab::timeline);
    QTRY_VERIFY((timelineTab = content->findChild<QAbstractButton *>(QStringLiteral("tab-timeline"))));
    QVERIFY(timelineTab->isChecked());
    QTRY_VERIFY(!itemTexts(window).isEmpty());
    const QStringList texts = itemTexts(window);
    QVERIFY2(!anyMatches(texts, englishClock), qPrintable(texts.join(u'|')));
}

QTEST_MAIN(tst_LiveLanguageSwitch)
#include "tst_LiveLanguageSwitch.moc"
