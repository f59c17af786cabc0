/*
 * Runs Qt Test checks on ScreenHeader by building real widget trees, showing or resizing them, and
 * reading back what the header publishes. The checks cover the window title it reports through
 * FocusedValues, the order of its toolbar items, whether its subtitle label is visible, and which
 * toolbar items reach the overflow menu when the bar is narrow. The overflow test takes its widths
 * from a data function, one row per width, and opens no popup: it rebuilds the menu and triggers
 * its entries directly.
 */
#include "UI/FocusedValues.h"
#include "UI/InspectorToggle.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/ToolbarOverflow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace ScreenHeaderTests {

class tst_ScreenHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window's title follows the screen in front: a screen kept hidden in the window (another
    // sidebar item's) must not leave its title behind.
    void titleIsPublishedWhileShown()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *devices = new ScreenHeader(QStringLiteral("Devices"));
        auto *projects = new ScreenHeader(QStringLiteral("Projects"));
        layout->addWidget(devices);
        layout->addWidget(projects);
        // Hidden before the window is first shown, so only Devices is visible and its title is the
        // one expected at first.
        projects->hide();
        window.show();
        FocusedValues *values = FocusedValues::of(&window);
        QCOMPARE(values->screenTitle(), std::optional(QStringLiteral("Devices")));

        devices->hide();
        // With both headers hidden, no title is left, so the value is empty rather than the last
        // one shown.
        QCOMPARE(values->screenTitle(), std::nullopt);
        projects->show();
        QCOMPARE(values->screenTitle(), std::optional(QStringLiteral("Projects")));
        projects->setTitle(QStringLiteral("orvella-desktop"));
        QCOMPARE(values->screenTitle(), std::optional(QStringLiteral("orvella-desktop")));
        // Plain text makes the label show a title literally, so markup in a project name is not
        // rendered.
        QCOMPARE(projects->titleLabel()->textFormat(), Qt::PlainText);
    }

    // The screen's own items come first and the standard ones keep their order, whatever order
    // the screen adds them in.
    void toolbarKeepsTheStandardOrder()
    {
        QWidget screen;
        ScreenHeader header(QStringLiteral("Shell Aliases"));
        auto *toggle = new InspectorToggle(&header);
        header.setInspectorToggle(toggle);
        // The parent is the screen, not the header, so the header adds the refresh action without
        // owning it; the coroutine finishes at once because no refresh work is needed here.
        auto *refresh = new RefreshCommandModifier(&screen, []() -> QCoro::Task<> { co_return; });
        header.setRefresh(refresh);
        auto *own = new QAction(QStringLiteral("Import"), &header);
        // Added last, after the standard items, yet the comparison below expects it first.
        header.addToolAction(own);

        QList<QAction *> shown;
        for (QAction *action : header.toolbar()->actions()) {
            // Separators are skipped so that only the order of the real items is compared.
            if (!action->isSeparator())
                shown.append(action);
        }
        QCOMPARE(shown, (QList<QAction *>{own, refresh->action(), toggle}));
    }

    void subtitleHidesWhileEmpty()
    {
        ScreenHeader header(QStringLiteral("Devices"));
        header.show();
        // The header is shown first, so isVisible reports the label's own visibility; with no
        // subtitle set, it starts hidden.
        QVERIFY(!header.subtitleLabel()->isVisible());
        header.setSubtitle(QStringLiteral("5 devices · Updating…"));
        QVERIFY(header.subtitleLabel()->isVisible());
        // An empty string hides the label again, not just blanks it.
        header.setSubtitle(QString());
        QVERIFY(!header.subtitleLabel()->isVisible());
    }

    void everyItemThatLeavesTheBarIsInTheOverflow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("overflow");
        // At 900 pixels everything fits, so the extension button must stay hidden.
        QTest::newRow("all on the bar") << 900 << QStringList();
        // At 420 pixels only the search field fits; the rest move to the menu in toolbar order,
        // and Refresh comes last.
        QTest::newRow("the menus and the rest left") << 420
                                                     << QStringList{QStringLiteral("Hosts"), QStringLiteral("Shells"),
                                                                    QStringLiteral("Export"), QStringLiteral("Date Range"),
                                                                    QStringLiteral("Refresh")};
    }

    // Qt's "››" menu listed the actions that left the bar but not the items that are widgets, and
    // greyed itself when only those left: Commands' Hosts and Shells menus could not be reached.
    void everyItemThatLeavesTheBarIsInTheOverflow()
    {
        QFETCH(int, width);
        QFETCH(QStringList, overflow);
        QWidget screen;
        auto *header = new ScreenHeader(QStringLiteral("Commands"), &screen);
        auto *search = new QLineEdit;
        // The fixed width keeps the space the search field takes the same at both widths.
        search->setFixedWidth(240);
        header->addToolWidget(search);
        // Both menu buttons sit in one container, yet each must get its own entry in the overflow.
        auto *menus = new QWidget;
        auto *menusLayout = new QHBoxLayout(menus);
        menusLayout->setContentsMargins(0, 0, 0, 0);
        QList<QMenu *> options;
        for (const QString &title : {QStringLiteral("Hosts"), QStringLiteral("Shells")}) {
            auto *button = new QToolButton;
            button->setText(title);
            button->setPopupMode(QToolButton::InstantPopup);
            options.append(new QMenu(button));
            button->setMenu(options.last());
            menusLayout->addWidget(button);
        }
        header->addToolWidget(menus);
        auto *exportButton = new QToolButton;
        exportButton->setText(QStringLiteral("Export"));
        // Counts clicks, so the overflow's Export entry can be shown to click the button exactly
        // once.
        QSignalSpy exports(exportButton, &QToolButton::clicked);
        header->addToolWidget(exportButton);
        // A period picker: left out of the menu, the period could not be changed at all.
        auto *range = new QComboBox;
        range->setToolTip(QStringLiteral("Date Range"));
        range->addItems({QStringLiteral("Last 7 Days"), QStringLiteral("Last 30 Days")});
        QSignalSpy chosen(range, &QComboBox::activated);
        header->addToolWidget(range);
        auto *refresh = new RefreshCommandModifier(&screen, []() -> QCoro::Task<> { co_return; });
        header->setRefresh(refresh);
        auto *layout = new QVBoxLayout(&screen);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(header);
        screen.resize(width, 120);
        screen.show();
        // Waiting for exposure lets the layout run, so the toolbar has decided which items
        // overflow.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        auto *overflowing = header->toolbar()->findChild<ToolbarOverflow *>();
        QVERIFY(overflowing);
        QVERIFY(overflowing->extensionButton());
        QCOMPARE(overflowing->extensionButton()->isVisible(), !overflow.isEmpty());
        if (overflow.isEmpty())
            return;
        // Retried because the button's enabled state can change after the layout settles, not at
        // once.
        QTRY_VERIFY(overflowing->extensionButton()->isEnabled());
        QVERIFY(search->isVisible());
        // Emitting aboutToShow lets the overflow fill in its entries without opening the popup.
        Q_EMIT overflowing->menu()->aboutToShow();
        QStringList listed;
        for (QAction *entry : overflowing->menu()->actions())
            listed.append(entry->text());
        QCOMPARE(listed, overflow);
        const QList<QAction *> entries = overflowing->menu()->actions();
        // The entries reuse the buttons' own QMenu objects, so picks made there reach the same
        // menus.
        QCOMPARE(entries.at(0)->menu(), options.at(0));
        QCOMPARE(entries.at(1)->menu(), options.at(1));
        QCOMPARE(entries.at(4), refresh->action());
        entries.at(2)->trigger();
        QCOMPARE(exports.size(), 1);
        QMenu *periods = entries.at(3)->menu();
        QVERIFY(periods);
        QCOMPARE(periods->actions().size(), 2);
        // The first period is checked because it matches the combo box's current index, 0.
        QVERIFY(periods->actions().at(0)->isChecked());
        // Picking the second period must set index 1 and emit activated with 1, as a user's choice
        // would.
        periods->actions().at(1)->trigger();
        QCOMPARE(range->currentIndex(), 1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    }
};

} // namespace ScreenHeaderTests

using ScreenHeaderTests::tst_ScreenHeader;
// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_ScreenHeader)
#include "tst_ScreenHeader.moc"
