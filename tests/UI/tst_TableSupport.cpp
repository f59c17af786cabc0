#include "CutTexts.h"
#include "ScreenshotAppearance.h"
#include "TestDefaults.h"

#include "Core/UserDefaults.h"
#include "Platform/ResourceUsagePreference.h"
#include "UI/BusyIndicator.h"
#include "UI/Palette.h"
#include "UI/TableCellDelegate.h"
#include "UI/ClampedLabel.h"
#include "UI/TableSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>
#include <QScrollBar>
#include <QTest>

#include <map>

namespace TableSupportTests {

namespace {
const QString kKey = QStringLiteral("commands.columns");
const QStringList kColumns = {QStringLiteral("command"), QStringLiteral("host"), QStringLiteral("time")};

// The table's delegate, counting the cells it paints and measures.
class PaintCountingDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++painted;
        TableCellDelegate::paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return TableCellDelegate::sizeHint(option, index);
    }

    mutable int painted = 0;
    mutable int measured = 0;
};

std::unique_ptr<QStandardItemModel> makeModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, 3);
    for (int row = 0; row < rows; ++row)
        model->setItem(row, 0, new QStandardItem(QStringLiteral("row %1").arg(row)));
    model->setHorizontalHeaderLabels(kColumns);
    return model;
}

// The application's appearance as the desktop sets it: the whole palette, application-wide.
QPalette appearance(bool dark)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (!dark)
        return palette;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase, QPalette::Light,
                      QPalette::Midlight, QPalette::Mid, QPalette::Dark})
        palette.setColor(role, QColor(0x0B0E14));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(0xE6E8EC));
    return palette;
}

int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// A table framed by a platter without outer padding, on a window that fills its background.
struct PlatterWindow
{
    std::unique_ptr<QStandardItemModel> model = makeModel(30);
    QWidget window;
    QTableView *view = new QTableView;
    TablePlatter *platter = nullptr;

    explicit PlatterWindow(QSize size)
    {
        view->setModel(model.get());
        window.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, 10, 10, 10);
        platter = new TablePlatter(view, 0);
        layout->addWidget(platter);
        window.resize(size);
        window.show();
    }
};
} // namespace

// Records which rows the view asked the delegate to measure.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        measured.insert(QPersistentModelIndex(index.siblingAtColumn(0)));
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, index.parent().isValid() ? 4 : 0);
    }

    mutable QSet<QPersistentModelIndex> measured;
};

class tst_TableSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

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
        // "Loading more" was a static bar: the indicator's picture must change as its timer ticks.
        const QImage first = bar.loadingIndicator()->grab().toImage();
        QTRY_VERIFY(bar.loadingIndicator()->grab().toImage() != first);
        bar.setLoading(false);
        QVERIFY(!bar.loadingIndicator()->isAnimating());
    }

    void statusBarTextsEndWithAnEllipsis_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        QTest::newRow("wide") << 900 << false;
        QTest::newRow("the main window's least") << 320 << true;
        QTest::newRow("narrower still") << 200 << true;
    }

    // The summary ran under the detail ("7 devices · 4 a|Active means …") or stopped mid-word
    // ("100 aliases · 81 activ"): both now end in an ellipsis, side by side.
    void statusBarTextsEndWithAnEllipsis()
    {
        QFETCH(int, width);
        QFETCH(bool, elided);
        TableStatusBar bar;
        bar.setSummary(QStringLiteral("7 devices · 4 active"));
        bar.setDetail(QStringLiteral("Active means used in the last 30 days"));
        bar.resize(width, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto *summary = qobject_cast<ClampedLabel *>(bar.summaryLabel());
        auto *detail = bar.findChild<ClampedLabel *>(QStringLiteral("statusDetail"));
        QVERIFY(summary && detail);
        QCOMPARE(summary->text(), QStringLiteral("7 devices · 4 active"));
        QVERIFY(summary->geometry().right() < detail->geometry().left());
        QVERIFY(detail->geometry().right() < bar.width());
        QCOMPARE(summary->isElided() || detail->isElided(), elided);
        for (const ClampedLabel *label : {summary, detail}) {
            const QString shown = label->shownText();
            QVERIFY2(shown == label->text() || shown.endsWith(QChar(0x2026)), qPrintable(shown));
            QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        }
    }

    void statusBarDetailFollowsItsText_data()
    {
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<bool>("hiddenMeanwhile");
        // An empty entry: no detail.
        QTest::newRow("longer text") << QStringList{QStringLiteral("32 KB"), QStringLiteral("Showing the newest 100 of 250")} << false;
        QTest::newRow("none, then a text") << QStringList{QString(), QStringLiteral("3개 사용 중")} << false;
        QTest::newRow("a text, none, a longer text")
            << QStringList{QStringLiteral("3 个"), QString(), QStringLiteral("“活跃”表示最近 30 天内使用过")} << false;
        QTest::newRow("changed while the bar is hidden")
            << QStringList{QStringLiteral("1 KB"), QStringLiteral("Showing the newest 100 of 250")} << true;
    }

    // The detail kept the width of an earlier, shorter text ("32 …", "3개 사용…") with hundreds
    // of pixels free beside it: each new text is shown whole where the bar has room for it.
    void statusBarDetailFollowsItsText()
    {
        QFETCH(QStringList, details);
        QFETCH(bool, hiddenMeanwhile);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        auto *bar = new TableStatusBar;
        pageLayout->addWidget(bar);
        layout->addWidget(page);
        bar->setSummary(QStringLiteral("100 aliases · 81 active"));
        window.resize(900, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *detail = bar->findChild<ClampedLabel *>(QStringLiteral("statusDetail"));
        QVERIFY(detail);
        for (const QString &text : std::as_const(details)) {
            const bool last = &text == &details.constLast();
            if (last && hiddenMeanwhile)
                page->hide();
            bar->setDetail(text.isEmpty() ? std::nullopt : std::optional(text));
            QApplication::processEvents();
        }
        if (hiddenMeanwhile)
            page->show();
        QTRY_VERIFY(detail->isVisible());
        QTRY_VERIFY2(!detail->isElided(), qPrintable(detail->shownText()));
        QCOMPARE(detail->text(), details.constLast());
        QCOMPARE(CutTexts::cutTexts(&window), QStringList());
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

    // A tree's last drawn row (the last entry of the last group) starts the next page once it is
    // on screen; finding out whether it is measures only the rows on screen, not the thousands
    // above it, and an entry inside a collapsed group never asks.
    void sentinelOverATreeMeasuresOnlyTheRowsOnScreen()
    {
        QStandardItemModel model;
        for (int group = 0; group < 400; ++group) {
            auto *parent = new QStandardItem(QStringLiteral("group %1").arg(group));
            for (int entry = 0; entry < 4; ++entry)
                parent->appendRow({new QStandardItem(QStringLiteral("entry %1").arg(entry)), new QStandardItem});
            model.appendRow({parent, new QStandardItem});
        }
        QTreeView view;
        view.setUniformRowHeights(false);
        auto *delegate = new CountingDelegate(&view);
        view.setItemDelegate(delegate);
        view.setModel(&model);
        view.resize(400, 300);
        view.expandAll();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        int loads = 0;
        LoadMoreSentinel sentinel(&view, nullptr, [&loads](std::stop_token) -> QCoro::Task<> {
            ++loads;
            co_return;
        });
        const QModelIndex lastGroup = model.index(model.rowCount() - 1, 0);
        delegate->measured.clear();
        sentinel.setTriggerIndex(model.index(3, 0, lastGroup));
        sentinel.setLoadingEnabled(true);
        QCOMPARE(loads, 0);
        QVERIFY2(delegate->measured.size() < 100, qPrintable(QString::number(delegate->measured.size())));

        view.scrollToBottom();
        QTRY_COMPARE(loads, 1);

        // Inside a collapsed group the entry is not drawn: scrolled to the end, nothing asks.
        sentinel.setLoadingEnabled(false);
        view.collapse(lastGroup);
        view.scrollToBottom();
        sentinel.setLoadingEnabled(true);
        QCOMPARE(loads, 1);
    }

    void platterClipsHeaderAndRowsToRoundedCorners_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The header strip and the rows are square: without clipping they reach into the corners
    // of the rounded card.
    void platterClipsHeaderAndRowsToRoundedCorners()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(appearance(dark));
        PlatterWindow table(QSize(420, 300));
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        const QImage image = table.window.grab().toImage();
        const QColor background = table.window.palette().color(QPalette::Window);
        const QRect card(table.platter->card()->mapTo(&table.window, QPoint(0, 0)), table.platter->card()->size());
        // One point in from each corner of the card's bounds lies well outside a 14-point arc.
        for (const QPoint corner : {card.topLeft() + QPoint(1, 1), card.topRight() + QPoint(-1, 1),
                                    card.bottomLeft() + QPoint(1, -1), card.bottomRight() + QPoint(-1, -1)})
            QVERIFY2(channelDistance(image.pixelColor(corner), background) <= 2,
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(corner.x()).arg(corner.y()).arg(image.pixelColor(corner).name())));
        // Between the corners the header strip still reaches the card's top edge.
        const QColor header = Palette::cardBackground.resolved(appearance(dark));
        const QPoint headerEdge = card.topLeft() + QPoint(card.width() / 2, 3);
        QVERIFY(channelDistance(image.pixelColor(headerEdge), header) <= 2);
    }

    void platterHeaderFollowsAppearanceSwitch_data()
    {
        QTest::addColumn<bool>("startDark");
        QTest::newRow("light to dark") << false;
        QTest::newRow("dark to light") << true;
    }

    // The header is drawn in the card's colours of the appearance shown now, not of the one it
    // was built in.
    void platterHeaderFollowsAppearanceSwitch()
    {
        QFETCH(bool, startDark);
        QApplication::setPalette(appearance(startDark));
        PlatterWindow table(QSize(420, 300));
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        QHeaderView *header = table.view->horizontalHeader();
        const auto headerColour = [header] {
            const QImage image = header->grab().toImage();
            return image.pixelColor(header->sectionViewportPosition(0) + 3, 3);
        };
        QVERIFY(channelDistance(headerColour(), Palette::cardBackground.resolved(appearance(startDark))) <= 2);
        QApplication::setPalette(appearance(!startDark));
        QCoreApplication::processEvents();
        QVERIFY2(channelDistance(headerColour(), Palette::cardBackground.resolved(appearance(!startDark))) <= 2,
                 qPrintable(headerColour().name()));
        // The titles turn with it: muted text of the new appearance, not of the old one.
        const QImage after = header->grab().toImage();
        const QColor muted = Palette::mutedText.resolved(appearance(!startDark));
        bool titleInNewColour = false;
        for (int x = 0; x < header->sectionSize(0) && !titleInNewColour; ++x) {
            for (int y = 0; y < after.height() && !titleInNewColour; ++y)
                titleInNewColour = channelDistance(after.pixelColor(x, y), muted) <= 8;
        }
        QVERIFY(titleInNewColour);
    }

    void sortArrowPointsTheWayTheOrderReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<bool>("pointsDown");
        QTest::newRow("ascending, light") << false << Qt::AscendingOrder << false;
        QTest::newRow("descending, light") << false << Qt::DescendingOrder << true;
        QTest::newRow("descending, dark") << true << Qt::DescendingOrder << true;
    }

    // The status lines write a descending order as "↓"; the header's arrow must point the same
    // way (Fusion on Linux drew a descending order as an up arrow).
    void sortArrowPointsTheWayTheOrderReads()
    {
        QFETCH(bool, dark);
        QFETCH(Qt::SortOrder, order);
        QFETCH(bool, pointsDown);
        QApplication::setPalette(appearance(dark));
        PlatterWindow table(QSize(420, 300));
        // No titles: the only ink in the section is the arrow.
        table.model->setHorizontalHeaderLabels({QString(), QString(), QString()});
        QHeaderView *header = table.view->horizontalHeader();
        header->setSortIndicatorShown(true);
        header->setSortIndicator(1, order);
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        const QImage image = header->grab().toImage();
        const QColor ground = Palette::cardBackground.resolved(appearance(dark));
        const int left = header->sectionViewportPosition(1) + 2;
        const int right = left + header->sectionSize(1) - 5; // short of the hairline between sections
        std::map<int, int> inkByRow;
        for (int y = 0; y < image.height() - 2; ++y) {
            for (int x = left; x < right; ++x) {
                if (channelDistance(image.pixelColor(x, y), ground) > 40)
                    ++inkByRow[y];
            }
        }
        QVERIFY2(inkByRow.size() >= 2, "no arrow drawn");
        const int top = inkByRow.begin()->second;
        const int bottom = inkByRow.rbegin()->second;
        QVERIFY2(pointsDown ? top > bottom : bottom > top,
                 qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-"));
        Screenshots::save(header, QStringLiteral("table-sort-arrow-") + tag);
    }

    void columnsFillTheViewport_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("keepsWidths");
        QTest::addColumn<bool>("fits");
        QTest::newRow("room to spare") << 800 << true << true;
        QTest::newRow("room for the flexible column's minimum only") << 380 << true << true;
        QTest::newRow("narrow: the others give way") << 300 << false << true;
        QTest::newRow("every column at its minimum") << 200 << false << false;
    }

    // Declared widths, and the flexible column takes what is left: no empty band to the right
    // of the last column while the others are cut.
    void columnsFillTheViewport()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, keepsWidths);
        QFETCH(bool, fits);
        QApplication::setPalette(appearance(false));
        PlatterWindow table(QSize(windowWidth, 300));
        QHeaderView *header = table.view->horizontalHeader();
        new ColumnWidths(header, {{60, 150, std::nullopt}, {80, 120, std::nullopt}, {50, 90, 120}}, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        const auto total = [header] { return header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2); };
        if (keepsWidths) {
            QCOMPARE(header->sectionSize(0), 150);
            QCOMPARE(header->sectionSize(2), 90);
        } else {
            // Narrower than the declared widths: the fixed columns shrink towards their minimums
            // (never below) before the table scrolls sideways.
            QTRY_VERIFY(header->sectionSize(0) < 150);
            QVERIFY(header->sectionSize(0) >= 60 && header->sectionSize(2) >= 50 && header->sectionSize(2) < 90);
            // The flexible column keeps its minimum (give or take the rounding of the others' shares).
            QVERIFY(header->sectionSize(1) >= 80 && header->sectionSize(1) <= 82);
        }
        if (fits) {
            QTRY_COMPARE(total(), table.view->viewport()->width());
            QVERIFY(!table.view->horizontalScrollBar()->isVisible());
        } else {
            // Each at its minimum, or its title's width where that is wider.
            const auto least = [header](int logical, int minimum) {
                return std::max(minimum, CutTexts::sectionNeeds(header, logical, kColumns.at(logical)));
            };
            QTRY_COMPARE(total(), least(0, 60) + least(1, 80) + least(2, 50));
            QVERIFY(total() > table.view->viewport()->width());
        }

        // Wider again, the columns return to their widths and the flexible one takes the rest;
        // with a column hidden, it still does.
        table.window.resize(windowWidth + 300, 300);
        QTRY_COMPARE(total(), table.view->viewport()->width());
        QCOMPARE(header->sectionSize(0), 150);
        QCOMPARE(header->sectionSize(2), 90);
        header->hideSection(2);
        QTRY_COMPARE(header->sectionSize(0) + header->sectionSize(1), table.view->viewport()->width());
    }

    void titlesAreNeverCut_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("othersGiveWay");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("room to spare") << 800 << false << false;
        QTest::newRow("narrow: the others give way") << 330 << true << false;
        QTest::newRow("every column at its least") << 200 << true << true;
    }

    // A title longer than its column's declared widths (as a translation can be) widens the
    // column, and in a narrow window the columns give up the width above their titles and their
    // minimums, then the table scrolls sideways: a title cut at both ends ("Countrie") says
    // nothing.
    void titlesAreNeverCut()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, othersGiveWay);
        QFETCH(bool, scrolls);
        QApplication::setPalette(appearance(false));
        PlatterWindow table(QSize(windowWidth, 300));
        const QString title = QStringLiteral("アプリのバージョン");
        table.model->setHorizontalHeaderItem(2, new QStandardItem(title));
        QHeaderView *header = table.view->horizontalHeader();
        new ColumnWidths(header, {{60, 150, std::nullopt}, {80, 120, std::nullopt}, {30, 40, 60}}, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int needs = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
        QVERIFY(needs > 60);
        QTRY_VERIFY(header->sectionSize(2) >= needs);
        QCOMPARE(header->sectionSize(0) < 150, othersGiveWay);
        for (int logical = 0; logical < 3; ++logical)
            QVERIFY(header->sectionSize(logical) >= CutTexts::sectionNeeds(header, logical, table.model->headerData(logical, Qt::Horizontal).toString()));
        const int total = header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2);
        QTRY_COMPARE(total > table.view->viewport()->width(), scrolls);
    }

    void contentColumnsHoldTheirWidestCell_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("ideal");
        QTest::addColumn<bool>("cellValues");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("room to spare") << 900 << 60 << false << false;
        QTest::newRow("every other column at its minimum") << 330 << 60 << false << true;
        // The shared cell delegate draws a cell value, which leaves the display role empty: the
        // column is measured by what the delegate draws.
        QTest::newRow("cell values, room to spare") << 900 << 60 << true << false;
        QTest::newRow("cell values, every other column at its minimum") << 330 << 60 << true << true;
        // An ideal width above the widest cell, squeezed by a narrow viewport before the rows
        // arrived: the measured rows raise its minimum all the same.
        QTest::newRow("ideal above the content, squeezed") << 330 << 400 << true << true;
    }

    // A date column's declared least (chosen for another platform's font) cut its dates
    // mid-number beside the inspector ("Nov 16, 6:2…"): a column that holds its content keeps
    // its widest cell whole, and the table scrolls sideways before it cuts one; a longer text
    // that arrives later widens it again.
    void contentColumnsHoldTheirWidestCell()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, ideal);
        QFETCH(bool, cellValues);
        QFETCH(bool, scrolls);
        QApplication::setPalette(appearance(false));
        PlatterWindow table(QSize(windowWidth, 300));
        if (cellValues)
            table.view->setItemDelegate(new TableCellDelegate(table.view));
        const auto setText = [&](int row, const QString &text) {
            auto *item = new QStandardItem;
            if (cellValues)
                item->setData(QVariant::fromValue(TableCellValue(MonoTextCell{text})), TableCells::TableCellRole);
            else
                item->setText(text);
            table.model->setItem(row, 2, item);
        };
        QHeaderView *header = table.view->horizontalHeader();
        new ColumnWidths(header, {{60, 150, std::nullopt}, {80, 120, std::nullopt}, ColumnWidth::wholeContent(50, ideal)}, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        for (int row = 0; row < 30; ++row)
            setText(row, QStringLiteral("Nov %1, 2025 at 6:24 PM").arg(row % 28 + 1));
        const auto widest = [&table] {
            int width = 0;
            for (int row = 0; row < table.model->rowCount(); ++row)
                width = std::max(width, CutTexts::cellNeeds(table.view, table.model->index(row, 2)));
            return width;
        };
        QVERIFY(widest() > 60);
        QTRY_COMPARE(header->sectionSize(2), widest());
        QCOMPARE(header->sectionSize(0) == std::max(60, CutTexts::sectionNeeds(header, 0, kColumns.at(0))), scrolls);
        QTRY_COMPARE(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) > table.view->viewport()->width(), scrolls);
        QCOMPARE(CutTexts::cellFaults(table.view), QStringList());

        setText(3, QStringLiteral("Wednesday, November 26, 2025 at 11:48:59 PM"));
        QTRY_COMPARE(header->sectionSize(2), widest());
        // Not even the user cuts it.
        header->resizeSection(2, 40);
        QCOMPARE(header->sectionSize(2), widest());
        QCOMPARE(CutTexts::cellFaults(table.view), QStringList());
    }

    void userResizeStaysWithinLimits()
    {
        QApplication::setPalette(appearance(false));
        PlatterWindow table(QSize(700, 300));
        QHeaderView *header = table.view->horizontalHeader();
        new ColumnWidths(header, {{60, 150, std::nullopt}, {80, 120, std::nullopt}, {50, 90, 120}}, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        header->resizeSection(0, 20);
        // Its minimum, or its title's width where that is wider.
        QCOMPARE(header->sectionSize(0), std::max(60, CutTexts::sectionNeeds(header, 0, kColumns.at(0))));
        header->resizeSection(2, 400);
        QCOMPARE(header->sectionSize(2), 120);
        // The flexible column gave way to the others and still ends at the viewport's edge.
        QTRY_COMPARE(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), table.view->viewport()->width());
    }

    // A narrow window takes width from the columns for the time being: the stored layout keeps
    // the widths they return to, or every later start would begin with the squeezed columns.
    void storedWidthsAreTheColumnsOwn()
    {
        QApplication::setPalette(appearance(false));
        TestDefaults defaults;
        PlatterWindow table(QSize(260, 300));
        QHeaderView *header = table.view->horizontalHeader();
        new ColumnWidths(header, {{60, 150, std::nullopt}, {80, 120, std::nullopt}, {50, 90, 120}}, 1);
        new ColumnStateBinder(header, kColumns, defaults.defaults(), kKey);
        QVERIFY(QTest::qWaitForWindowExposed(&table.window));
        QTRY_VERIFY(header->sectionSize(0) < 150);
        header->moveSection(2, 0);
        QTRY_VERIFY(defaults.defaults().stringValue(kKey).startsWith(QStringLiteral(R"({"columns":[{"id":"time")")));
        const auto stored = ColumnCustomizationStorage::fromRawValue(defaults.defaults().stringValue(kKey));
        QVERIFY(stored);
        QCOMPARE(stored->customization.columns.at(0).width, std::optional(90));
        QCOMPARE(stored->customization.columns.at(1).width, std::optional(150));
    }

    // Rows are painted by one delegate at a fixed height: scrolling a long table paints only
    // what is visible and measures no row, whatever the row count.
    void tenThousandTypedRowsPaintOnlyWhatIsInView()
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
        auto *delegate = new PaintCountingDelegate(view);
        view->setItemDelegate(delegate);
        TablePlatter platter(view, TablePlatter::AllEdges);
        platter.resize(600, 500);
        platter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&platter));
        QScrollBar *bar = view->verticalScrollBar();
        delegate->painted = delegate->measured = 0;
        constexpr int steps = 100;
        for (int step = 1; step <= steps; ++step) {
            bar->setValue(bar->maximum() * step / 100);
            view->viewport()->repaint();
        }
        QCOMPARE(bar->value(), bar->maximum());
        // Each repaint paints the rows in view (one more where a row is cut at each edge) and
        // measures no row: no pass walks the ten thousand.
        const int rowsInView = view->viewport()->height() / view->verticalHeader()->defaultSectionSize() + 2;
        QVERIFY2(delegate->painted <= steps * rowsInView * 3,
                 qPrintable(QStringLiteral("%1 cells painted in %2 repaints").arg(delegate->painted).arg(steps)));
        QVERIFY(delegate->painted >= steps * 3);
        QVERIFY2(delegate->measured <= rowsInView * 3,
                 qPrintable(QStringLiteral("%1 cells measured").arg(delegate->measured)));
    }
};

} // namespace TableSupportTests

using TableSupportTests::tst_TableSupport;

QTEST_MAIN(tst_TableSupport)
#include "tst_TableSupport.moc"
