#include "UI/SheetDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// A sheet with a Done button and, optionally, another button before it.
class DoneSheet : public SheetDialog
{
public:
    explicit DoneSheet(bool withOtherButton)
    {
        auto *row = new QHBoxLayout(this);
        if (withOtherButton)
            row->addWidget(new QPushButton(QStringLiteral("Other"), this));
        done = addDoneButton(row);
        done->setText(QStringLiteral("Done"));
    }

    QPushButton *done;
};

// A sheet whose fields are a plain-text and a rich-text editor, above its Done button.
class EditorSheet : public SheetDialog
{
public:
    EditorSheet()
    {
        auto *column = new QVBoxLayout(this);
        plain = new QPlainTextEdit(this);
        rich = new QTextEdit(this);
        column->addWidget(plain);
        column->addWidget(rich);
        auto *row = new QHBoxLayout;
        column->addLayout(row);
        done = addDoneButton(row);
    }

    QPlainTextEdit *plain;
    QTextEdit *rich;
    QPushButton *done;
};

} // namespace

class tst_SheetDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doneButtonAccepts_data();
    void doneButtonAccepts();
    void tabLeavesTextEditors();
};

void tst_SheetDialog::doneButtonAccepts_data()
{
    QTest::addColumn<bool>("withOtherButton");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false << false;
    QTest::newRow("Return") << false << true;
    // Return presses Done, not the button that comes first.
    QTest::newRow("Return beside another button") << true << true;
}

void tst_SheetDialog::doneButtonAccepts()
{
    QFETCH(bool, withOtherButton);
    QFETCH(bool, byKey);
    DoneSheet sheet(withOtherButton);
    QCOMPARE(sheet.done->objectName(), QStringLiteral("doneButton"));
    QVERIFY(sheet.done->isDefault());
    QCOMPARE(sheet.done->parent(), &sheet);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));

    QSignalSpy accepted(&sheet, &QDialog::accepted);
    if (byKey)
        QTest::keyClick(&sheet, Qt::Key_Return);
    else
        QTest::mouseClick(sheet.done, Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
}

// Tab in a sheet's multi-line field moves on instead of typing a tab into what the sheet sends,
// so the footer's buttons are reached forward.
void tst_SheetDialog::tabLeavesTextEditors()
{
    EditorSheet sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    QCOMPARE(QApplication::focusWidget(), sheet.plain);
    QTest::keyClicks(sheet.plain, QStringLiteral("X-Key: 1"));
    QTest::keyClick(sheet.plain, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sheet.rich);
    QTest::keyClick(sheet.rich, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sheet.done);
    QCOMPARE(sheet.plain->toPlainText(), QStringLiteral("X-Key: 1"));
    QVERIFY(sheet.rich->toPlainText().isEmpty());
}

QTEST_MAIN(tst_SheetDialog)
#include "tst_SheetDialog.moc"
