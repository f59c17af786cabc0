#include "UI/LinkFailureAlert.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

// What the user is told when the desktop cannot open a link or show a saved file.
class tst_LinkFailureAlert : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    QTemporaryDir m_desktop;

    QMessageBox *alert() const { return m_window->findChild<QMessageBox *>(QStringLiteral("linkFailureAlert")); }

private Q_SLOTS:
    // A desktop with neither a file manager on the session bus nor an opener that can show a
    // folder: no bus address, no runtime folder with a bus, and an xdg-open that fails.
    void initTestCase()
    {
        QVERIFY(m_desktop.isValid());
        QFile opener(m_desktop.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 3\n");
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", m_desktop.path().toUtf8() + ":/usr/bin:/bin");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", m_desktop.path().toUtf8());
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->show();
    }

    void cleanup() { m_window.reset(); }

    void namesTheLinkAndCopiesIt_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("web page") << "https://checkout.example.com/c/1?session=s3cr3t"
                                  << "No browser could open the page on checkout.example.com. Copy the link to open it yourself.";
        QTest::newRow("mail") << "mailto:support@orvella.dev"
                              << "No mail application could open a message to support@orvella.dev. Copy the link to write it yourself.";
        QTest::newRow("own scheme") << "orvella://open/plans"
                                    << "No application could open the orvella link. Copy the link to open it yourself.";
    }

    void namesTheLinkAndCopiesIt()
    {
        QFETCH(QString, link);
        QFETCH(QString, message);
        LinkFailureAlert::showLink(m_window.get(), QUrl(link));
        QMessageBox *box = alert();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Couldn't Open Link"));
        QCOMPARE(box->informativeText(), message);
        box->findChild<QPushButton *>(QStringLiteral("copyButton"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
    }

    // A saved file the desktop cannot show is still found: the alert says where it is.
    void unrevealedFileSaysWhereItIs()
    {
        const QString path = QDir(m_desktop.path()).filePath(QStringLiteral("orvella-export-exp-1.zip"));
        LinkFailureAlert::revealOrSay(m_window.get(), path);
        QTRY_VERIFY(alert());
        QCOMPARE(alert()->text(), QStringLiteral("Couldn't Show File"));
        QCOMPARE(alert()->informativeText(), QStringLiteral("No file manager could show \u201corvella-export-exp-1.zip\u201d. "
                                                            "It is saved in %1.").arg(m_desktop.path()));
        alert()->findChild<QPushButton *>(QStringLiteral("copyButton"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), path);
    }

    void wideAsAMessageBoxAndForItsPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named"); // what the message names, whole on one line
        QTest::newRow("link") << "link" << "checkout.example.com.";
        QTest::newRow("file") << "file"
                              << "/home/ada-lovelace/Pictures/Orvella/Shared-Sessions/orvella-session-2026-12-16.png";
        QTest::newRow("file in a short folder") << "file" << "/tmp/ds-keys/home/orvella-session-1797399428.png";
    }

    // The alerts were 195–249 px wide, one sentence over five lines and the path broken mid-word.
    void wideAsAMessageBoxAndForItsPath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        QMessageBox *box = kind == QLatin1String("link")
            ? LinkFailureAlert::showLink(m_window.get(), QUrl(QStringLiteral("https://checkout.example.com/c/1")))
            : LinkFailureAlert::showFile(m_window.get(), named);
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        auto *message = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(message);
        const QFontMetrics metrics(message->font());
        QTRY_VERIFY2(message->width() >= metrics.averageCharWidth() * 60, qPrintable(QString::number(message->width())));
        // Laid out as the label shows it, the folder (or the host) stays on one line.
        const QString word = kind == QLatin1String("file") ? QFileInfo(named).absolutePath() : named;
        const QString text = message->text();
        const qsizetype start = text.indexOf(word);
        QVERIFY(start >= 0);
        QTextLayout layout(text, message->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(message->contentsRect().width());
        layout.endLayout();
        QCOMPARE(layout.lineForTextPosition(int(start)).lineNumber(),
                 layout.lineForTextPosition(int(start + word.size() - 1)).lineNumber());
        box->close();
    }
};

QTEST_MAIN(tst_LinkFailureAlert)
#include "tst_LinkFailureAlert.moc"
