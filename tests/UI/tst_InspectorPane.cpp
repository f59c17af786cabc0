#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/InspectorToggle.h"
#include "UI/KeyValueGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

class tst_InspectorPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placeholderForSelection_data()
    {
        QTest::addColumn<bool>("moreThanOne");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("nothing selected") << false << "No Selection" << "sidebar.trailing";
        QTest::newRow("several selected") << true << "Multiple Selection" << "square.stack";
    }

    void placeholderForSelection()
    {
        QFETCH(bool, moreThanOne);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        std::unique_ptr<InspectorPlaceholder> placeholder(
            InspectorPlaceholder::selection(moreThanOne, QStringLiteral("Select a device to see its details.")));
        QCOMPARE(placeholder->title(), title);
        QCOMPARE(placeholder->systemImage(), symbol);
        QCOMPARE(placeholder->description(), std::optional(QStringLiteral("Select a device to see its details.")));
        QCOMPARE(placeholder->minimumWidth(), 260);
        QCOMPARE(placeholder->maximumWidth(), 420);
        QCOMPARE(placeholder->sizeHint().width(), 300);
    }

    void footerOnlyWhenGiven()
    {
        InspectorPane without(new InspectorHeader(QStringLiteral("T"), std::nullopt, false));
        QVERIFY(!without.hasFooter());
        QVERIFY(!without.findChild<QWidget *>(QStringLiteral("inspectorFooter")));
        QVERIFY(!without.findChild<QLabel *>(QStringLiteral("inspectorSubtitle")));
        InspectorPane with(new InspectorHeader(QStringLiteral("T"), QStringLiteral("id"), true), new QWidget);
        QVERIFY(with.hasFooter());
        QVERIFY(with.findChild<QWidget *>(QStringLiteral("inspectorFooter")));
        QCOMPARE(with.findChildren<QFrame *>(QStringLiteral("divider")).size(), 2);
    }

    void toggleTooltipFollowsPresentation()
    {
        InspectorToggle toggle;
        toggle.setPresented(true);
        QCOMPARE(toggle.toolTip(), QStringLiteral("Hide Inspector"));
        toggle.setPresented(false);
        QCOMPARE(toggle.toolTip(), QStringLiteral("Show Inspector"));
        toggle.setAvailable(false);
        QVERIFY(!toggle.isVisible());
    }

    void copyMenuCopiesExactText()
    {
        KeyValueGrid grid;
        grid.addTextRow(QStringLiteral("Path"), QStringLiteral("~/src/api"), QStringLiteral("/home/ada/src/api"));
        grid.addTextRow(QStringLiteral("Model"), QStringLiteral("claude"));
        grid.show();
        const auto values = grid.findChildren<QLabel *>();
        QLabel *path = nullptr;
        QLabel *model = nullptr;
        for (QLabel *label : values) {
            if (label->text() == QStringLiteral("~/src/api"))
                path = label;
            if (label->text() == QStringLiteral("claude"))
                model = label;
        }
        QVERIFY(path && model);
        QCOMPARE(model->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(path->contextMenuPolicy(), Qt::CustomContextMenu);

        Q_EMIT path->customContextMenuRequested(QPoint(2, 2));
        auto *menu = path->findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Copy"));
        menu->actions().front()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("/home/ada/src/api"));
        menu->close();
    }
};

QTEST_MAIN(tst_InspectorPane)
#include "tst_InspectorPane.moc"
