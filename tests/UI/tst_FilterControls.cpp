/*
 * Tests ChoiceChips, FilterMenu and RangePicker through their visible text and menus. menuTexts
 * flattens a menu into strings, with separators as "---" and marked entries followed by " ✓", so a
 * whole menu compares as one list. Tests call rebuildMenu before reading a menu.
 */
#include "UI/ChoiceChips.h"
#include "UI/FilterMenu.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace FilterControlsTests {

namespace {
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("---") : action->text() + (action->isChecked() || !action->icon().isNull() ? QStringLiteral(" ✓") : QString()));
    return texts;
}
} // namespace

// The filter controls of list screens: choice chips, the option menu and the range menu.
class tst_FilterControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chipsFollowSelection()
    {
        std::unique_ptr<ChoiceChips> chips(ChoiceChips::agentChips());
        // Chip 0, "All", is on from the start.
        QVERIFY(chips->chip(0)->isOn());
        QCOMPARE(chips->chip(0)->text(), QStringLiteral("All"));
        QCOMPARE(chips->accessibleName(), QStringLiteral("Agent"));

        QSignalSpy written(chips.get(), &ChoiceChips::selectionWritten);
        chips->chip(2)->click();
        // Chip 2 maps to the codex agent id.
        QCOMPARE(chips->selection(), ChoiceChips::agentId(AgentBrand::codex));
        QVERIFY(chips->chip(2)->isOn());
        QVERIFY(!chips->chip(0)->isOn());
        // Pressing the chip that is on writes its value again.
        chips->chip(2)->click();
        // Both clicks emit selectionWritten, so the count is 2 even though the selection did not
        // change.
        QCOMPARE(written.count(), 2);
        QVERIFY(chips->chip(2)->isOn());

        // An unknown value turns all three chips off rather than falling back to All.
        chips->setSelection(QStringLiteral("no such agent"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!chips->chip(i)->isOn());
    }

    void agentOfReadsAChipsId_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<std::optional<AgentBrand>>("brand");
        // agentOf reverses agentId. The "All" id, an unknown string and an empty QVariant all give
        // nullopt.
        QTest::newRow("All") << ChoiceChips::agentId(std::nullopt) << std::optional<AgentBrand>();
        QTest::newRow("Claude Code") << ChoiceChips::agentId(AgentBrand::claude) << std::optional(AgentBrand::claude);
        QTest::newRow("Codex") << ChoiceChips::agentId(AgentBrand::codex) << std::optional(AgentBrand::codex);
        QTest::newRow("no such agent") << QVariant(QStringLiteral("Gemini")) << std::optional<AgentBrand>();
        QTest::newRow("nothing") << QVariant() << std::optional<AgentBrand>();
    }

    void agentOfReadsAChipsId()
    {
        QFETCH(QVariant, id);
        QFETCH(std::optional<AgentBrand>, brand);
        QCOMPARE(ChoiceChips::agentOf(id), brand);
    }

    void filterMenuCountsAndClears()
    {
        // The values a, b and c are shown as alpha, beta and gamma; the selection holds the
        // values, not the labels.
        FilterMenu menu(QStringLiteral("Hosts"), QStringLiteral("desktopcomputer"),
                        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                        {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")});
        QCOMPARE(menu.text(), QStringLiteral("Hosts"));
        QCOMPARE(menu.toolTip(), QStringLiteral("Hosts"));
        menu.rebuildMenu();
        QCOMPARE(menuTexts(menu.optionsMenu()), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));

        // Toggling the first and third options selects {a, c}, and the title gains the count,
        // "Hosts (2)".
        menu.optionsMenu()->actions().at(0)->toggle();
        menu.optionsMenu()->actions().at(2)->toggle();
        QCOMPARE(menu.selection(), (QSet<QString>{QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(menu.text(), QStringLiteral("Hosts (2)"));
        menu.rebuildMenu();
        // With a selection, the rebuilt menu gets a separator and Clear after the options; with
        // none, as checked above, they are absent.
        QCOMPARE(menuTexts(menu.optionsMenu()), (QStringList{QStringLiteral("alpha ✓"), QStringLiteral("beta"), QStringLiteral("gamma ✓"),
                                                            QStringLiteral("---"), QStringLiteral("Clear")}));
        // Clear is the last action; it empties the selection and drops the count from the title.
        menu.optionsMenu()->actions().last()->trigger();
        QVERIFY(menu.selection().isEmpty());
        QCOMPARE(menu.text(), QStringLiteral("Hosts"));
    }

    void rangePickerTitles_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("a year") << 365 << "Last Year" << QStringList{"Last 7 Days", "Last 30 Days", "Last 90 Days", "Last Year ✓"};
        QTest::newRow("thirty days") << 30 << "Last 30 Days" << QStringList{"Last 7 Days", "Last 30 Days ✓", "Last 90 Days", "Last Year"};
        // 14 is not among the options, so the title still names it but no item is marked.
        QTest::newRow("not an option") << 14 << "Last 14 Days" << QStringList{"Last 7 Days", "Last 30 Days", "Last 90 Days", "Last Year"};
    }

    void rangePickerTitles()
    {
        QFETCH(int, days);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        RangePicker picker({7, 30, 90, 365}, days);
        QCOMPARE(picker.text(), title);
        QCOMPARE(picker.toolTip(), QStringLiteral("Date Range"));
        picker.rebuildMenu();
        QCOMPARE(menuTexts(picker.rangeMenu()), items);
        // The first action is the 7-day option.
        picker.rangeMenu()->actions().front()->trigger();
        QCOMPARE(picker.days(), 7);
        // title formats any count the same way, so 1 gives "Last 1 Days".
        QCOMPARE(RangePicker::title(1), QStringLiteral("Last 1 Days"));
    }
};

} // namespace FilterControlsTests

using FilterControlsTests::tst_FilterControls;

QTEST_MAIN(tst_FilterControls)
#include "tst_FilterControls.moc"
