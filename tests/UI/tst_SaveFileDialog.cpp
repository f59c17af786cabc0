/*
 * Tests a helper that opens a save dialog for one kind of file and reports the chosen path, or
 * none on cancel, through a callback. openDialog calls the helper under a parent widget and then
 * finds the QFileDialog it created among that parent's children. The callback stores its argument
 * in m_answer, which init clears before each test so an answer left by an earlier row cannot pass.
 * The outer optional records whether the callback ran at all; the inner one records whether a path
 * came back.
 */
#include "UI/SaveFileDialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class tst_SaveFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void offersOneKindOfFile();
    void answersThePathOrNone_data();
    void answersThePathOrNone();

private:
    QFileDialog *openDialog(QWidget *parent);

    std::optional<std::optional<QString>> m_answer;
};

void tst_SaveFileDialog::init()
{
    m_answer.reset();
}

QFileDialog *tst_SaveFileDialog::openDialog(QWidget *parent)
{
    const SaveFileDialog::Kind kind{QStringLiteral("Export PDF"), QStringLiteral("PDF documents (*.pdf)"),
                                    QStringLiteral("pdf"), QStandardPaths::DocumentsLocation};
    SaveFileDialog::ask(parent, kind, QStringLiteral("Invoice 7.pdf"),
                        [this](std::optional<QString> path) { m_answer = path; });
    // findChild returns null if ask made no QFileDialog under parent, which each caller checks
    // with QVERIFY before using the dialog.
    return parent->findChild<QFileDialog *>();
}

void tst_SaveFileDialog::offersOneKindOfFile()
{
    QWidget parent;
    QFileDialog *dialog = openDialog(&parent);
    QVERIFY(dialog);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Export PDF"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("PDF documents (*.pdf)")});
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Nothing is answered before the user is done.
    QVERIFY(!m_answer);
    dialog->reject();
}

void tst_SaveFileDialog::answersThePathOrNone_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("saved") << true;
    QTest::newRow("cancelled") << false;
}

void tst_SaveFileDialog::answersThePathOrNone()
{
    QFETCH(bool, accepted);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Invoice 7.pdf"));
    QWidget parent;
    QPointer<QFileDialog> dialog = openDialog(&parent);
    QVERIFY(dialog);
    // Forces Qt's own widget dialog, so the directory, selection and accept below act on it rather
    // than on a platform dialog.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(folder.path());
    dialog->selectFile(path);
    // QFileDialog keeps its accept() protected; through QDialog it still runs the save dialog's own.
    QDialog *answered = dialog;
    if (accepted)
        answered->accept();
    else
        answered->reject();

    QVERIFY(m_answer);
    QCOMPARE(*m_answer, accepted ? std::optional(path) : std::nullopt);
    // WA_DeleteOnClose deletes the dialog through a deferred delete after it closes, so the
    // QPointer only turns null once events run, hence QTRY.
    QTRY_VERIFY(!dialog);
}

QTEST_MAIN(tst_SaveFileDialog)
#include "tst_SaveFileDialog.moc"
