#include "SourceFiles.h"

#include <QRegularExpression>
#include <QTest>

// Qt 6.4's qCDebug, qCInfo, qCWarning and qCCritical keep their category check in a local of a
// type in an anonymous namespace; in a coroutine that local is a field of the frame, which g++
// reports in every source of a unity batch. The project logs through Core/LogCategory.h's
// logDebug, logInfo, logWarning and logCritical instead. This reads every source for Qt's.
namespace LogMacrosTests {

const QRegularExpression &qtLogMacro()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\bqC(Debug|Info|Warning|Critical)\s*\()"));
    return pattern;
}

} // namespace LogMacrosTests

using namespace LogMacrosTests;

class tst_LogMacros : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patternFindsQtsMacros_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::newRow("debug") << R"(    qCDebug(lcAuth, "Found stored authentication token");)" << true;
        QTest::newRow("stream") << "qCWarning(lcPowerProfile) << reply.error();" << true;
        QTest::newRow("spaced") << "qCCritical (category)" << true;
        QTest::newRow("ours") << R"(logInfo(lcAuth, "Signing in");)" << false;
        QTest::newRow("named in a comment") << "// Qt's qCDebug and qCInfo keep a local" << false;
    }

    void patternFindsQtsMacros()
    {
        QFETCH(QString, line);
        QFETCH(bool, found);
        QCOMPARE(qtLogMacro().match(line).hasMatch(), found);
    }

    void noSourceUsesQtsMacros_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("application") << "OrvellaMac";
        QTest::newRow("tests") << "tests";
    }

    void noSourceUsesQtsMacros()
    {
        QFETCH(QString, folder);
        // This file names the macros in its own table.
        const QList<SourceFiles::File> files =
            SourceFiles::read(QStringLiteral(ORVELLA_SOURCE_DIR "/") + folder, QStringLiteral("/tst_LogMacros.cpp"));
        QVERIFY2(!files.isEmpty(), qPrintable(folder));
        const QStringList found = SourceFiles::linesMatching(files, qtLogMacro());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_LogMacros)
#include "tst_LogMacros.moc"
