/*
 * Tests CellBackgroundDelegate::paintBackground through a delegate that paints nothing else. A
 * selected cell holding text, and optionally an icon, is rendered into an image. It is compared
 * with the same render of an empty row. Only a kept icon may make the two differ, so any text
 * would show up as a difference.
 */
#include "UI/CellBackgroundDelegate.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// Its paint calls only paintBackground, so anything in the image beyond the selected background
// came from that call.
class BackgroundOnlyDelegate : public CellBackgroundDelegate
{
public:
    explicit BackgroundOnlyDelegate(bool omitIcon)
        : m_decoration(omitIcon ? Decoration::omitted : Decoration::kept)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        paintBackground(painter, option, index, m_decoration);
    }

private:
    Decoration m_decoration;
};

} // namespace

// Cells that draw their own content over the item background must not get the item's text (or,
// where they draw their own symbol, its icon) drawn under it a second time.
class tst_CellBackgroundDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts from a fresh model. Row 0 holds text and a red icon, and row 1 stays empty
    // as the bare reference. The tester is attached after the data is set.
    void init()
    {
        m_model = std::make_unique<QStandardItemModel>(2, 1);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        m_model->setData(m_model->index(0, 0), QStringLiteral("Wide cell text"));
        m_model->setData(m_model->index(0, 0), QIcon(red), Qt::DecorationRole);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_view = std::make_unique<QTableView>();
        m_view->setModel(m_model.get());
    }

    // Resets the view and the tester before the model they point at, so neither outlives it
    // between test functions.
    void cleanup()
    {
        m_view.reset();
        m_tester.reset();
        m_model.reset();
    }

    void drawsTheSelectedBackgroundWithoutTheItemsText_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<bool>("omitIcon");
        QTest::addColumn<bool>("looksLikeABareCell");
        QTest::newRow("text only") << false << false << true;
        QTest::newRow("icon kept") << true << false << false;
        QTest::newRow("icon omitted") << true << true << true;
    }

    void drawsTheSelectedBackgroundWithoutTheItemsText()
    {
        QFETCH(bool, withIcon);
        QFETCH(bool, omitIcon);
        QFETCH(bool, looksLikeABareCell);
        if (!withIcon)
            m_model->setData(m_model->index(0, 0), QVariant(), Qt::DecorationRole);
        const BackgroundOnlyDelegate delegate(omitIcon);

        const QImage cell = render(delegate, m_model->index(0, 0));
        const QImage bare = render(delegate, m_model->index(1, 0));

        // The highlight colour near the right edge proves the selected background was drawn.
        // Without it, two blank images would also match.
        QCOMPARE(bare.pixelColor(bare.width() - 2, bare.height() / 2),
                 m_view->palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(cell == bare, looksLikeABareCell);
    }

private:
    // Renders without showing the view: the option is set up by hand as selected, active and
    // enabled over a 160×24 rectangle with a 16-pixel decoration. It is then painted into a
    // transparent image.
    QImage render(const QStyledItemDelegate &delegate, const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(m_view->viewport());
        option.widget = m_view.get();
        option.rect = QRect(0, 0, 160, 24);
        option.state |= QStyle::State_Selected | QStyle::State_Active | QStyle::State_Enabled;
        option.decorationSize = QSize(16, 16);
        // showDecorationSelected lets the selection cover the icon's area too, so a kept icon is
        // the only difference from the bare cell.
        option.showDecorationSelected = true;
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    }

    std::unique_ptr<QStandardItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QTableView> m_view;
};

QTEST_MAIN(tst_CellBackgroundDelegate)
#include "tst_CellBackgroundDelegate.moc"
