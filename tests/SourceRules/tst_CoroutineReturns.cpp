#include "SourceFiles.h"

#include <QRegularExpression>
#include <QTest>

// QCoro 0.8's task takes the value of `co_return x;` through a forwarding reference and moves
// from it, whatever x is: a member named there is emptied (the keychain's cached Secret Service
// session was, so every other exchange opened a new one). A member is returned as an explicit
// copy, `co_return Type(m_member);`. This reads every source for a member named bare.
namespace CoroutineReturnsTests {

const QRegularExpression &memberReturn()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\bco_return\s+(this\s*->\s*)?m_\w+\s*;)"));
    return pattern;
}

} // namespace CoroutineReturnsTests

using namespace CoroutineReturnsTests;

class tst_CoroutineReturns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patternFindsMemberReturns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::newRow("member") << "        co_return m_session;" << true;
        QTest::newRow("through this") << "co_return this->m_answer ;" << true;
        QTest::newRow("copy") << "co_return std::shared_ptr<Session>(m_session);" << false;
        QTest::newRow("local") << "co_return opened;" << false;
        QTest::newRow("expression") << "co_return m_count + 1;" << false;
        QTest::newRow("member's call") << "co_return m_cache.value(key);" << false;
        QTest::newRow("awaited") << "co_return co_await m_backend.remove(service, name);" << false;
    }

    void patternFindsMemberReturns()
    {
        QFETCH(QString, line);
        QFETCH(bool, found);
        QCOMPARE(memberReturn().match(line).hasMatch(), found);
    }

    void noMemberIsReturnedBare_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("application") << "OrvellaMac";
        QTest::newRow("tests") << "tests";
    }

    void noMemberIsReturnedBare()
    {
        QFETCH(QString, folder);
        // This file names the pattern in its own table.
        const QList<SourceFiles::File> files =
            SourceFiles::read(QStringLiteral(ORVELLA_SOURCE_DIR "/") + folder, QStringLiteral("/tst_CoroutineReturns.cpp"));
        QVERIFY2(!files.isEmpty(), qPrintable(folder));
        const QStringList found = SourceFiles::linesMatching(files, memberReturn());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_CoroutineReturns)
#include "tst_CoroutineReturns.moc"
