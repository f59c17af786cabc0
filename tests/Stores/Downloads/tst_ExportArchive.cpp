#include "Stores/Downloads/ExportArchive.h"

#include "ZipBytes.h"

#include <QBuffer>
#include <QTest>

namespace ExportArchiveTests {

// A chunked export is kept only when it is a whole zip archive: Qt calls a chunked body ended
// at a chunk size it cannot read, so the body's own end has to show that nothing is missing.
class tst_ExportArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellsAWholeZip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        const QByteArray content = "the export's rows\n";
        const QByteArray zip = ZipBytes::archive(content);
        const QByteArray two = ZipBytes::archive(content, 2);
        const QByteArray commented = ZipBytes::archive(content, 1, "made by the service");
        const QByteArray zip64 = ZipBytes::archive(content, 1, {}, true);
        constexpr qsizetype endRecord = 22;
        constexpr qsizetype zip64Locator = 20;
        QTest::newRow("whole") << zip << true;
        QTest::newRow("two entries") << two << true;
        QTest::newRow("with a comment") << commented << true;
        QTest::newRow("zip64 end records") << zip64 << true;
        QTest::newRow("cut in half") << zip.left(zip.size() / 2) << false;
        QTest::newRow("last byte missing") << zip.chopped(1) << false;
        QTest::newRow("comment cut short") << commented.chopped(3) << false;
        QTest::newRow("a byte after the end record") << zip + 'x' << false;
        // The end record of the whole archive after the first entry alone: the directory it
        // points at no longer ends where the record starts.
        QTest::newRow("an entry missing") << QByteArray(two).remove(0, ZipBytes::localEntry(content).size()) << false;
        QTest::newRow("zip64 locator missing")
            << QByteArray(zip64).remove(zip64.size() - endRecord - zip64Locator, zip64Locator) << false;
        QTest::newRow("zip64 record cut short") << QByteArray(zip64).remove(zip64.size() - endRecord - zip64Locator - 8, 8)
                                                << false;
        QTest::newRow("no entries") << ZipBytes::archive(content, 0) << false;
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04 an archive's first bytes, and more to come") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void tellsAWholeZip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ExportArchive::isWholeZip(file), whole);
    }
};

} // namespace ExportArchiveTests

using ExportArchiveTests::tst_ExportArchive;

QTEST_GUILESS_MAIN(tst_ExportArchive)
#include "tst_ExportArchive.moc"
