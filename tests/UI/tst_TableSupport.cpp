#include "TestDefaults.h"

#include "Core/UserDefaults.h"
#include "Platform/ResourceUsagePreference.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kKey = QStringLiteral("commands.columns");
const QStringList kColumns = {QStringLiteral("command"), QStringLiteral("host"), QStringLiteral("time")};

std::unique_ptr<QStandardItemModel> makeModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, 3);
    for (int row = 0; row < rows; ++row)
        model->setItem(row, 0, new QStandardItem(QStringLiteral("row %1").arg(row)));
    return model;
}
} // namespace

class tst_TableSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rawValueRoundTrip()
    {
        const ColumnCustomization customization{{{QStringLiteral("host"), true, 140},
                                                 {QStringLiteral("command"), false, std::nullopt},
                                                 {QStringLiteral("time"), true, 96}}};
        const QString raw = ColumnCustomizationStorage{customization}.rawValue();
        const auto decoded = ColumnCustomizationStorage::fromRawValue(raw);
        QVERIFY(decoded);
        QCOMPARE(decoded->customization, customization);
        QCOMPARE(ColumnCustomizationStorage::fromRawValue(ColumnCustomizationStorage{}.rawValue())->customization,
                 ColumnCustomization{});
    }

    void undecodableRawValueGivesNone_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::newRow("empty") << "";
        QTest::newRow("not json") << "columns";
        QTest::newRow("array at the top") << "[]";
        QTest::newRow("no columns") << R"({"order":[]})";
        QTest::newRow("column without id") << R"({"columns":[{"visible":true}]})";
        QTest::newRow("visible not a boolean") << R"({"columns":[{"id":"a","visible":1}]})";
        QTest::newRow("negative width") << R"({"columns":[{"id":"a","visible":true,"width":-3}]})";
        QTest::newRow("repeated id") << R"({"columns":[{"id":"a","visible":true},{"id":"a","visible":false}]})";
        QTest::newRow("one bad column among good ones") << R"({"columns":[{"id":"a","visible":true},7]})";
    }

    void undecodableRawValueGivesNone()
    {
        QFETCH(QString, raw);
        QCOMPARE(ColumnCustomizationStorage::fromRawValue(raw).has_value(), false);
    }

    void binderRestoresAndWritesLayout()
    {
        TestDefaults defaults;
        defaults.defaults().setValue(kKey, ColumnCustomizationStorage{{{{QStringLiteral("time"), true, 90},
                                                                        {QStringLiteral("command"), true, 200},
                                                                        {QStringLiteral("host"), false, std::nullopt}}}}
                                               .rawValue());
        auto model = makeModel(2);
        QTableView view;
        view.setModel(model.get());
        new ColumnStateBinder(view.horizontalHeader(), kColumns, defaults.defaults(), kKey);
        QHeaderView *header = view.horizontalHeader();
        QCOMPARE(header->logicalIndex(0), 2);
        QCOMPARE(header->logicalIndex(1), 0);
        QVERIFY(header->isSectionHidden(1));
        QCOMPARE(header->sectionSize(0), 200);

        header->moveSection(header->visualIndex(0), 0);
        QTRY_VERIFY(defaults.defaults().stringValue(kKey).startsWith(QStringLiteral(R"({"columns":[{"id":"command")")));
    }

    void badStoredValueKeepsDeclaredColumnsUntilUserChangesThem()
    {
        TestDefaults defaults;
        defaults.defaults().setValue(kKey, QStringLiteral("{broken"));
        auto model = makeModel(2);
        QTableView view;
        view.setModel(model.get());
        new ColumnStateBinder(view.horizontalHeader(), kColumns, defaults.defaults(), kKey);
        QHeaderView *header = view.horizontalHeader();
        QCOMPARE(header->logicalIndex(0), 0);
        QVERIFY(!header->isSectionHidden(1));
        header->moveSection(2, 0);
        QTRY_COMPARE(ColumnCustomizationStorage::fromRawValue(defaults.defaults().stringValue(kKey)).has_value(), true);
        QCOMPARE(ColumnCustomizationStorage::fromRawValue(defaults.defaults().stringValue(kKey))->customization.columns.front().id,
                 QStringLiteral("time"));
    }

    void statusBarControls()
    {
        TableStatusBar bar;
        bar.show();
        bar.setSummary(QStringLiteral("1,204 commands"));
        QVERIFY(!bar.loadMoreButton()->isVisible());
        QVERIFY(!bar.loadingIndicator()->isVisible());
        int loads = 0;
        bar.setLoadMore([&loads]() -> QCoro::Task<> {
            ++loads;
            co_return;
        });
        QVERIFY(bar.loadMoreButton()->isVisible());
        QTest::mouseClick(bar.loadMoreButton(), Qt::LeftButton);
        QCOMPARE(loads, 1);
        bar.setLoading(true);
        QVERIFY(!bar.loadMoreButton()->isVisible());
        QVERIFY(bar.loadingIndicator()->isVisible());
        QCOMPARE(bar.loadingIndicator()->accessibleName(), QStringLiteral("Loading more"));
    }

    void sentinelLoadsOncePerAllowedAppearance()
    {
        auto model = makeModel(3);
        QTableView view;
        view.setModel(model.get());
        view.resize(400, 400);
        view.show();
        FixedResourceUsagePreference resourceUsage;
        int loads = 0;
        LoadMoreSentinel sentinel(&view, &resourceUsage, [&loads](std::stop_token) -> QCoro::Task<> {
            ++loads;
            co_return;
        });
        sentinel.setLoadingEnabled(true);
        QCOMPARE(loads, 1);
        sentinel.evaluate();
        QCOMPARE(loads, 1);
        // The page loaded, another exists: allowed again.
        sentinel.setLoadingEnabled(false);
        sentinel.setLoadingEnabled(true);
        QCOMPARE(loads, 2);

        resourceUsage.setPrefersReducedResources(true);
        sentinel.setLoadingEnabled(false);
        sentinel.setLoadingEnabled(true);
        QCOMPARE(loads, 2);
        resourceUsage.setPrefersReducedResources(false);
        QCOMPARE(loads, 3);
    }

    void sentinelWaitsForTheEndOfALongList()
    {
        auto model = makeModel(10000);
        auto *view = new QTableView;
        view->setModel(model.get());
        TablePlatter platter(view, TablePlatter::AllEdges);
        platter.resize(400, 300);
        platter.show();
        int loads = 0;
        auto *sentinel = new LoadMoreSentinel(view, nullptr, [&loads](std::stop_token) -> QCoro::Task<> {
            ++loads;
            co_return;
        });
        sentinel->setLoadingEnabled(true);
        QCOMPARE(loads, 0);
        view->scrollToBottom();
        QTRY_COMPARE(loads, 1);
        QCOMPARE(TablePlatter::outerPadding(TablePlatter::AllEdges), QMargins(20, 10, 20, 16));
        QCOMPARE(TablePlatter::outerPadding(0), QMargins());
    }

    // Rows are painted by one delegate at a fixed height: scrolling a long table repaints only
    // what is visible, whatever the row count.
    void tenThousandTypedRowsScrollQuickly()
    {
        auto model = std::make_unique<QStandardItemModel>(10000, 3);
        for (int row = 0; row < 10000; ++row) {
            for (int column = 0; column < 3; ++column) {
                const TableCellValue cell = column == 0 ? TableCellValue(CostCell{row * 0.5})
                    : column == 1 ? TableCellValue(DurationCell{row})
                                  : TableCellValue(PathCell{QStringLiteral("/home/ada/src/p%1").arg(row)});
                auto *item = new QStandardItem;
                item->setData(QVariant::fromValue(cell), TableCells::TableCellRole);
                model->setItem(row, column, item);
            }
        }
        auto *view = new QTableView;
        view->setModel(model.get());
        view->setItemDelegate(new TableCellDelegate(view));
        TablePlatter platter(view, TablePlatter::AllEdges);
        platter.resize(600, 500);
        platter.show();
        QScrollBar *bar = view->verticalScrollBar();
        QElapsedTimer timer;
        timer.start();
        for (int step = 0; step <= 100; ++step) {
            bar->setValue(bar->maximum() * step / 100);
            view->viewport()->repaint();
        }
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    }
};

QTEST_MAIN(tst_TableSupport)
#include "tst_TableSupport.moc"
