/*
 * Drives the PeriodNavigator widget with a frozen clock and a US English locale. It checks the
 * back and forward buttons, the period button's title, tooltip and steady width, and the period
 * menu's items. It also checks the navigation the widget publishes through FocusedValues. Every
 * navigator is made through make(), which parents it to a window created in init and destroyed in
 * cleanup, so none outlives its test.
 */
#include "UI/FocusedValues.h"
#include "UI/PeriodNavigator.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace PeriodNavigatorTests {

namespace {
const QTimeZone kUtc = QTimeZone::utc();
const QDateTime kNow(QDate(2026, 3, 14), QTime(12, 0), kUtc); // Saturday of ISO week 11

// Flattens a menu into strings for a single comparison: separators become "---", and an action
// that carries an icon gets " ✓" appended, so the checkmark is read from the icon.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("---") : action->text() + (action->icon().isNull() ? QString() : QStringLiteral(" ✓")));
    return texts;
}
} // namespace

class tst_PeriodNavigator : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;

    // The clock always returns kNow, so "current" means ISO week 11 or March 2026, and the fixed
    // locale keeps titles and tooltips the same on every machine.
    PeriodNavigator *make(ReportPeriod period, int recentCount)
    {
        auto *navigator = new PeriodNavigator(period, recentCount, m_window.get());
        navigator->setClock([] { return kNow; }, kUtc);
        navigator->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_window->show();
        navigator->show();
        return navigator;
    }

private Q_SLOTS:
    // A new parent for each test; resetting it in cleanup deletes, along with it, every navigator
    // made through make().
    void init() { m_window = std::make_unique<QWidget>(); }
    void cleanup() { m_window.reset(); }

    // The controls beside the navigator stay put: the period's button is as wide for every week
    // and month title of the year.
    void periodButtonKeepsItsWidth()
    {
        PeriodNavigator *navigator = make(ReportPeriod::week(2026, 1), 0);
        const int width = navigator->periodButton()->width();
        // The starting width must already fit a long month title in the button's own font, and
        // each later setPeriod must leave that width unchanged.
        QVERIFY(width >= navigator->periodButton()->fontMetrics().horizontalAdvance(QStringLiteral("September 2026")));
        for (const ReportPeriod &period : {ReportPeriod::month(2026, 9), ReportPeriod::week(2026, 50),
                                           ReportPeriod::month(2026, 5)}) {
            navigator->setPeriod(period);
            QCOMPARE(navigator->periodButton()->width(), width);
        }
    }

    void currentWeekStopsForward()
    {
        PeriodNavigator *navigator = make(ReportPeriod::week(2026, 11), 3);
        QVERIFY(!navigator->forwardButton()->isEnabled());
        QCOMPARE(navigator->forwardButton()->toolTip(), QStringLiteral("Next Week"));
        QCOMPARE(navigator->backButton()->toolTip(), QStringLiteral("Previous Week"));
        QCOMPARE(navigator->periodButton()->text(), QStringLiteral("Week 11, 2026"));
        QCOMPARE(navigator->periodButton()->toolTip(), QStringLiteral("Mar 9, 2026 - Mar 15, 2026"));
        navigator->rebuildMenu();
        // Expected rows: a disabled This Week, because week 11 is already shown, then a separator,
        // then the three recent weeks newest first, with the shown week checked.
        QCOMPARE(menuTexts(navigator->periodMenu()),
                 (QStringList{QStringLiteral("This Week"), QStringLiteral("---"), QStringLiteral("Week 11, 2026 ✓"),
                              QStringLiteral("Week 10, 2026"), QStringLiteral("Week 9, 2026")}));
        QVERIFY(!navigator->periodMenu()->actions().front()->isEnabled());

        const auto published = FocusedValues::of(navigator)->periodNavigation();
        QVERIFY(published);
        QVERIFY(!published->canGoForward);
        // next() is ignored at the current week; previous() steps back one, and the published
        // value is then fetched again to see that forward is now allowed.
        published->next();
        QCOMPARE(navigator->period(), ReportPeriod::week(2026, 11));
        published->previous();
        QCOMPARE(navigator->period(), ReportPeriod::week(2026, 10));
        QVERIFY(FocusedValues::of(navigator)->periodNavigation()->canGoForward);
    }

    void lastMonthStepsForwardOnce()
    {
        PeriodNavigator *navigator = make(ReportPeriod::month(2026, 2), 12);
        QVERIFY(navigator->forwardButton()->isEnabled());
        // A real click on the enabled button moves February to March, which is current, so forward
        // turns off after that one step.
        QTest::mouseClick(navigator->forwardButton(), Qt::LeftButton);
        QCOMPARE(navigator->period(), ReportPeriod::month(2026, 3));
        QVERIFY(!navigator->forwardButton()->isEnabled());
        QCOMPARE(navigator->periodButton()->text(), QStringLiteral("March 2026"));
    }

    void oldPeriodHasNoCheckmarkAndZeroCountListsNothing()
    {
        // January 2020 is not among the two recent months listed, so no item is checked and This
        // Month stays enabled; triggering it jumps to March 2026.
        PeriodNavigator *navigator = make(ReportPeriod::month(2020, 1), 2);
        navigator->rebuildMenu();
        QCOMPARE(menuTexts(navigator->periodMenu()),
                 (QStringList{QStringLiteral("This Month"), QStringLiteral("---"), QStringLiteral("March 2026"),
                              QStringLiteral("February 2026")}));
        navigator->periodMenu()->actions().front()->trigger();
        QCOMPARE(navigator->period(), ReportPeriod::month(2026, 3));

        // A recent count of zero leaves only the This Month item and the separator.
        PeriodNavigator *empty = make(ReportPeriod::month(2026, 3), 0);
        empty->rebuildMenu();
        QCOMPARE(menuTexts(empty->periodMenu()), (QStringList{QStringLiteral("This Month"), QStringLiteral("---")}));
    }
};

} // namespace PeriodNavigatorTests

using PeriodNavigatorTests::tst_PeriodNavigator;

QTEST_MAIN(tst_PeriodNavigator)
#include "tst_PeriodNavigator.moc"
