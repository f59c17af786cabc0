#include "TestDefaults.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"

#include <QLabel>
#include <QPointer>
#include <QSplitter>
#include <QTest>

namespace InspectorSplitViewTests {

const QString key = QStringLiteral("devices.inspector");

class tst_InspectorSplitView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two main windows show the same screen; hiding the inspector in one leaves the other's.
    void visibilityIsKeptPerWindow()
    {
        TestDefaults defaults;
        const SceneStorage main(defaults.defaults(), QStringLiteral("main"));
        const SceneStorage second(defaults.defaults(), QStringLiteral("main-2"));
        {
            InspectorSplitView first(new QLabel, key, main);
            InspectorSplitView other(new QLabel, key, second);
            first.setInspectorPresented(false);
            QVERIFY(!first.column()->isVisibleTo(&first));
            QVERIFY(other.isInspectorPresented());
        }
        InspectorSplitView firstAgain(new QLabel, key, main);
        InspectorSplitView otherAgain(new QLabel, key, second);
        QVERIFY(!firstAgain.isInspectorPresented());
        QVERIFY(!firstAgain.toggle()->isChecked());
        QVERIFY(otherAgain.isInspectorPresented());
    }

    // The one value earlier versions kept for all windows still applies to a window that has
    // none of its own, and a window's own value wins over it.
    void earlierLayoutStillApplies()
    {
        TestDefaults defaults;
        defaults.defaults().setValue(key, false);
        InspectorSplitView restored(new QLabel, key, SceneStorage(defaults.defaults(), QStringLiteral("main")));
        QVERIFY(!restored.isInspectorPresented());
        restored.setInspectorPresented(true);
        InspectorSplitView reopened(new QLabel, key, SceneStorage(defaults.defaults(), QStringLiteral("main")));
        QVERIFY(reopened.isInspectorPresented());
    }

    // View › Show Inspector acts on the shown screen's toggle, and on nothing once it is hidden.
    void toggleIsOfferedToTheViewMenuWhileShown()
    {
        QWidget window;
        auto *split = new InspectorSplitView(new QLabel, key, std::nullopt, &window);
        window.show();
        FocusedValues *values = FocusedValues::of(&window);
        QVERIFY(values->inspectorAction());
        QCOMPARE(values->inspectorAction()->isPresented, true);
        QCOMPARE(split->toggle()->toolTip(), QStringLiteral("Hide Inspector"));

        values->inspectorAction()->toggle();
        QVERIFY(!split->isInspectorPresented());
        QCOMPARE(values->inspectorAction()->isPresented, false);
        QCOMPARE(split->toggle()->toolTip(), QStringLiteral("Show Inspector"));

        split->hide();
        QCOMPARE(values->inspectorAction(), std::nullopt);
        split->show();
        QVERIFY(values->inspectorAction());
    }

    void columnStepsAsideForTheContent_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shown");
        // 500 for the content, the splitter's handle and the column's minimum of 260.
        QTest::newRow("wide") << 900 << true;
        QTest::newRow("narrow") << 600 << false;
    }

    // The content keeps its minimum width; the column gives way without changing the choice.
    void columnStepsAsideForTheContent()
    {
        QFETCH(int, width);
        QFETCH(bool, shown);
        InspectorSplitView split(new QLabel, key, std::nullopt);
        split.setContentMinimumWidth(500);
        split.resize(width, 400);
        split.show();
        QCOMPARE(split.column()->isVisible(), shown);
        QCOMPARE(split.isColumnShown(), shown);
        QVERIFY(split.isInspectorPresented());
        // The toggle is lit only while the column is on screen, so clicking it shows the column.
        QCOMPARE(split.toggle()->isChecked(), shown);
        split.resize(1000, 400);
        QVERIFY(split.column()->isVisible());
        QVERIFY(split.toggle()->isChecked());
    }

    void requestWhereTheColumnCannotFit_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("toolbar toggle") << QStringLiteral("toggle");
        QTest::newRow("View menu") << QStringLiteral("menu");
        QTest::newRow("Space on the table") << QStringLiteral("space");
    }

    // Too narrow for the column beside the content: the toggle says so, and every way of asking
    // opens the inspector over the content's trailing edge (the content keeps its width) and
    // closes it again; the fault was a lit toggle whose click changed nothing.
    void requestWhereTheColumnCannotFit()
    {
        QFETCH(QString, via);
        QWidget window;
        auto *content = new QLabel;
        auto *split = new InspectorSplitView(content, key, std::nullopt, &window);
        split->setContentMinimumWidth(500);
        window.resize(600, 400);
        split->resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!split->toggle()->isChecked());
        QCOMPARE(split->toggle()->toolTip(), QStringLiteral("Show Inspector over the Content"));
        const auto ask = [&] {
            if (via == QStringLiteral("toggle"))
                split->toggle()->trigger();
            else if (via == QStringLiteral("menu"))
                FocusedValues::of(&window)->inspectorAction()->toggle();
            else
                split->toggleInspector();
        };

        ask();
        QVERIFY(split->column()->isVisible());
        QVERIFY(split->isColumnOverContent());
        QVERIFY(split->toggle()->isChecked());
        QCOMPARE(split->toggle()->toolTip(), QStringLiteral("Hide Inspector"));
        const QRect over(split->column()->mapTo(split, QPoint(0, 0)), split->column()->size());
        QVERIFY(split->rect().contains(over));
        QCOMPARE(over.right() + 1, split->width() - 1); // inside the overlay's one-pixel frame
        QVERIFY(over.width() >= InspectorWidth::kMinimum);
        QCOMPARE(content->width(), split->width());

        ask();
        QVERIFY(!split->column()->isVisible());
        QVERIFY(!split->toggle()->isChecked());
        QVERIFY(!split->isInspectorPresented());
    }

    // An inspector opened over the content settles beside it once the window is wide enough,
    // and steps aside again, unlit, when it narrows.
    void columnOverTheContentSettlesBesideIt()
    {
        InspectorSplitView split(new QLabel, key, std::nullopt);
        split.setContentMinimumWidth(500);
        split.resize(600, 400);
        split.show();
        split.toggleInspector();
        QVERIFY(split.isColumnOverContent());
        split.resize(1000, 400);
        QVERIFY(split.column()->isVisible());
        QVERIFY(!split.isColumnOverContent());
        QCOMPARE(split.column()->parentWidget(), split.splitter());
        split.resize(600, 400);
        QVERIFY(!split.column()->isVisible());
        QVERIFY(!split.toggle()->isChecked());
        QVERIFY(split.isInspectorPresented());
    }

    // While unavailable the column and its toggle are hidden and nothing writes the choice.
    void unavailableKeepsTheStoredChoice()
    {
        TestDefaults defaults;
        const SceneStorage main(defaults.defaults(), QStringLiteral("main"));
        InspectorSplitView split(new QLabel, key, main);
        split.show();
        split.setInspectorAvailable(false);
        QVERIFY(!split.column()->isVisible());
        QVERIFY(!split.toggle()->isVisible());
        split.setInspectorPresented(false);
        QVERIFY(split.isInspectorPresented());
        QVERIFY(main.layoutFlag(key, true));
        split.setInspectorAvailable(true);
        QVERIFY(split.column()->isVisible());
        QVERIFY(split.toggle()->isVisible());
    }

    void placeholderReplacesTheInspector()
    {
        InspectorSplitView split(new QLabel, key, std::nullopt);
        QPointer<QLabel> detail = new QLabel(QStringLiteral("devbox-01"));
        split.setInspector(detail);
        QCOMPARE(split.inspector(), detail.data());
        split.showPlaceholder(true, QStringLiteral("Select a device to see its details."));
        QVERIFY(!detail);
        QVERIFY(qobject_cast<InspectorPlaceholder *>(split.inspector()));
    }
};

} // namespace InspectorSplitViewTests

using InspectorSplitViewTests::tst_InspectorSplitView;
QTEST_MAIN(tst_InspectorSplitView)
#include "tst_InspectorSplitView.moc"
