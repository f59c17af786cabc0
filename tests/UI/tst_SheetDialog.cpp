#include "UI/SheetDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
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

} // namespace

class tst_SheetDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doneButtonAccepts_data();
    void doneButtonAccepts();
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

QTEST_MAIN(tst_SheetDialog)
#include "tst_SheetDialog.moc"
