/*
 * Builds a TableSkeleton from a symbol, leading texts, a width for the first text and trailing
 * texts. It checks that the placeholder rows repeat that shape: one divider frame per row, the
 * row's labels in order, and an image only when a symbol is given.
 */
#include "UI/TableSkeleton.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

class tst_TableSkeleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsTakeTheScreensShape_data();
    void rowsTakeTheScreensShape();
};

void tst_TableSkeleton::rowsTakeTheScreensShape_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<QStringList>("texts"); // every label of one row, in order
    QTest::newRow("symbol, fixed first text")
        << QStringLiteral("folder.fill") << 160 << QStringList{QString(), "name", "path", "42"};
    QTest::newRow("dot") << QString() << 0 << QStringList{QStringLiteral("●"), "title", "12m"};
}

void tst_TableSkeleton::rowsTakeTheScreensShape()
{
    QFETCH(QString, symbol);
    QFETCH(int, firstWidth);
    QFETCH(QStringList, texts);
    // Dropping the symbol label at the front and the trailing text at the end leaves the leading
    // texts.
    const QStringList leading = texts.mid(1, texts.size() - 2);
    TableSkeleton skeleton({symbol, leading, firstWidth, {texts.last()}});

    // A divider under each row.
    QCOMPARE(skeleton.findChildren<QFrame *>(Qt::FindDirectChildrenOnly).size(), TableSkeleton::rowCount);
    const auto rows = skeleton.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QWidget *first = rows.first();
    QStringList shown;
    const auto labels = first->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        shown.append(label->text());
    QCOMPARE(shown, texts);
    QCOMPARE(labels.first()->pixmap().isNull(), symbol.isEmpty());
    // The first text is capped only when a positive width is given.
    if (firstWidth > 0)
        QCOMPARE(labels.at(1)->maximumWidth(), firstWidth);
}

QTEST_MAIN(tst_TableSkeleton)
#include "tst_TableSkeleton.moc"
