/*
 * Tests CopyShortcut on a QTableView. The text callback must be asked only when the platform's
 * Copy key sequence is pressed, and its text must reach the clipboard. An empty result must leave
 * the earlier clipboard content, not the table's current cell.
 */
#include "UI/CopyShortcut.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

class tst_CopyShortcut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesTheScreensTextOnly_data();
    void copiesTheScreensTextOnly();
};

void tst_CopyShortcut::copiesTheScreensTextOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("selection") << QStringLiteral("first\nsecond") << QStringLiteral("first\nsecond");
    // Nothing to copy leaves the clipboard alone; the table does not copy its current cell.
    QTest::newRow("nothing") << QString() << QStringLiteral("before");
}

void tst_CopyShortcut::copiesTheScreensTextOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("cell")));
    QTableView view;
    view.setModel(&model);
    // A current cell gives the table something of its own it could copy, which the "nothing" row
    // checks never reaches the clipboard.
    view.setCurrentIndex(model.index(0, 0));
    int asked = 0;
    new CopyShortcut(&view, [&asked, text] {
        ++asked;
        return text;
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    // Ctrl+A must not call the callback, so only the Copy sequence triggers it.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier); // not Copy
    QCOMPARE(asked, 0);
    QTest::keySequence(&view, QKeySequence::Copy);
    // The callback is asked exactly once per Copy, even when it returns nothing.
    QCOMPARE(asked, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

QTEST_MAIN(tst_CopyShortcut)
#include "tst_CopyShortcut.moc"
