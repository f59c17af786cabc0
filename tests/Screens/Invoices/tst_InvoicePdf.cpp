/*
 * Tests the invoice PDF path from end to end: file names, rendering into a folder, layout read
 * back from pdftotext word boxes and pdfinfo metadata, and export through InvoicePDFExporter.
 * initTestCase fixes a UTC time zone and a US English locale, so dates and money format the same
 * on any machine. ScriptedSavePrompt keeps the exporter's callback until the test answers, so the
 * exporter's offering, idle and failed states can be checked between steps. Failure cases use a
 * path below a regular file to make rendering or saving fail.
 */
#include "Screens/Invoices/InvoicePdfExporter.h"
#include "Screens/Invoices/InvoicePdfPage.h"
#include "Screens/Invoices/InvoicePdfRenderer.h"
#include "Screens/Invoices/InvoiceSavePrompt.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QPainter>
#include <QFile>
#include <QJsonArray>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <ctime>

namespace {

// 1 March 2025 00:00 UTC to 31 March 2025 23:59:59 UTC.
QJsonObject marchInvoice(int careers = 0)
{
    // One career per count, with rising ids and salaries, so callers can grow the invoice until it
    // no longer fits on one page.
    QJsonArray list;
    for (int i = 0; i < careers; ++i) {
        list.append(QJsonObject{{"id", 40 + i}, {"companyName", QStringLiteral("Company %1").arg(i + 1)},
                                {"title", "Engineer"}, {"monthlySalary", 4000.0 + i}, {"location", "Lisbon"}});
    }
    // personalCommandSeconds of 59.9 is shown as "59s" below, which shows durations are cut, not
    // rounded; the total box shows only personalCompensation.
    return {{"id", 1234}, {"startDate", 1740787200.0}, {"endDate", 1743465599.0}, {"workCompensation", 8500.0},
            {"personalCompensation", 1200.0}, {"commandRatio", 0.1234}, {"aiCodingRatio", 1.0},
            {"manualCodingRatio", 0.0}, {"workCommandSeconds", 3725.0}, {"personalCommandSeconds", 59.9},
            {"personalCommandCompensation", 300.0}, {"workingAICodingDurationSeconds", 7200.0},
            {"personalAICodingDurationSeconds", 600.0}, {"personalAICodingCompensation", 500.0},
            {"workingManualCodingDurationSeconds", 0.0}, {"personalManualCodingDurationSeconds", 0.0},
            {"personalManualCodingCompensation", 400.0}, {"workingCareers", list}};
}

// Where pdftotext placed one word: its 1-based page, its right edge and its top, in points from
// the page's top-left corner.
struct Word
{
    int page = 0;
    double xMax = 0;
    double yMin = 0;
};

// Runs a poppler tool to its end without blocking the event loop.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    // The spy's wait runs an event loop until the process finishes or 20 seconds pass; on timeout
    // an empty array comes back and callers find no words or no info.
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(program, arguments);
    if (!finished.wait(20000))
        return {};
    return process.readAllStandardOutput();
}

QMultiHash<QString, Word> wordsOf(const QString &path)
{
    QMultiHash<QString, Word> words;
    // -bbox emits XHTML with a word element per word and its box; "-" sends it to standard output
    // instead of a file.
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each page element opens before its words, so the counter holds the page number of every
        // word read after it.
        if (xml.name() == QLatin1String("page"))
            ++page;
        if (xml.name() == QLatin1String("word")) {
            const auto attributes = xml.attributes();
            Word word{page, attributes.value("xMax").toDouble(), attributes.value("yMin").toDouble()};
            // Keyed by the word's text, so repeated words keep every position and values() returns
            // all of them.
            words.insert(xml.readElementText(), word);
        }
    }
    return words;
}

// Answers the save dialog as the test says; records what it was asked.
class ScriptedSavePrompt : public InvoiceSavePrompt
{
public:
    QStringList offeredNames;
    // The callback of the dialog now open; it is empty when no dialog waits, which
    // failuresShowTheAlert checks.
    Done pending;

    // Records the name offered and stores the callback without calling it, leaving the exporter in
    // its offering state.
    void ask(QWidget *, const QString &defaultName, Done done) override
    {
        offeredNames.append(defaultName);
        pending = std::move(done);
    }
    // exchange empties pending before the call, so a callback that opens a new dialog stores its
    // own callback without it being wiped afterwards.
    void answer(std::optional<QString> path) { std::exchange(pending, {})(std::move(path)); }
};

} // namespace

class tst_InvoicePdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    VirtualInvoiceListItem m_row;

private Q_SLOTS:
    void initTestCase()
    {
        // tzset makes the C library reread TZ, so local-time conversions outside Qt use UTC as
        // well.
        qputenv("TZ", "UTC");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_folder.isValid());
        // Shared row without careers, used by the tests that need the plain one-page invoice.
        m_row = VirtualInvoiceListItem{VirtualInvoiceNode(marchInvoice())};
    }

    void namesTheFiles()
    {
        // The saved file's name uses year and month number; the temporary render's name below uses
        // the month's name.
        QCOMPARE(invoicePDFFileName(m_row.invoice), QStringLiteral("Orvella-Invoice-2025-03.pdf"));
        QCOMPARE(invoicePDFTemporaryName(m_row.invoice), QStringLiteral("Orvella-Invoice-March-2025.pdf"));
    }

    void writesOneA4PageWithItsInformation()
    {
        // Renders into the test folder and returns the written path, or nullopt on failure.
        const std::optional<QString> path = renderVirtualInvoicePDF(m_row.invoice, m_folder.path());
        QVERIFY(path);
        QCOMPARE(*path, m_folder.filePath(QStringLiteral("Orvella-Invoice-March-2025.pdf")));
        const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {*path}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Virtual Invoice - March 2025\n"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Orvella\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Orvella\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
        // A4 in points; pdfinfo prints the page size this way.
        QVERIFY(info.contains(QStringLiteral("595.28 x 841.89 pts")));
        // Only the owner may read what lies in the temporary folder.
        QCOMPARE(QFile(*path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void placesTheBlocks()
    {
        const std::optional<QString> path = renderVirtualInvoicePDF(m_row.invoice, m_folder.path());
        QVERIFY(path);
        const auto words = wordsOf(*path);
        // The top of the first line that holds the word.
        const auto top = [&](const QString &text) {
            // Starts above any real coordinate so the smallest match wins; a word that is absent
            // leaves 1e9 and fails its comparison.
            double first = 1e9;
            for (const Word &word : words.values(text))
                first = std::min(first, word.yMin);
            return first;
        };
        // Each expected top is in points from the page top, rounded, so a block moving by a point
        // or more fails.
        QCOMPARE(qRound(top(QStringLiteral("Professional"))), 120);
        QCOMPARE(qRound(top(QStringLiteral("Compensation"))), 148);
        QCOMPARE(qRound(top(QStringLiteral("12.3%"))), 208);
        QCOMPARE(qRound(top(QStringLiteral("100.0%"))), 230);
        QCOMPARE(qRound(top(QStringLiteral("Personal"))), 284);
        QCOMPARE(qRound(top(QStringLiteral("Breakdown"))), 344);
        // The value ends at the right margin.
        QCOMPARE(qRound(words.value(QStringLiteral("/month")).xMax), 545);
        QVERIFY(words.contains(QStringLiteral("$8,500.00")));
        QCOMPARE(qRound(top(QStringLiteral("$8,500.00"))), 148);
        // Durations are cut to whole seconds; the total is the personal value alone.
        QVERIFY(words.contains(QStringLiteral("1h")));
        QVERIFY(words.contains(QStringLiteral("59s")));
        QCOMPARE(qRound(top(QStringLiteral("Total"))), 528);
        // The personal value shows twice: in its row and, lowest on the page, in the total box.
        double lowest = 0;
        // y grows downward, so the largest top is the lowest copy on the page, the one in the
        // total box.
        for (const Word &word : words.values(QStringLiteral("$1,200.00")))
            lowest = std::max(lowest, word.yMin);
        QCOMPARE(qRound(lowest), 525);
        QCOMPARE(qRound(top(QStringLiteral("Generated"))), 802);
    }

    void pageRendersAsAnImage()
    {
        // 596×842 is the A4 point size rounded up to whole pixels, so the page fits in the image
        // at one pixel per point.
        QImage image(596, 842, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Draws the page through a plain QPainter, without the PDF writer, with one career, so the
        // screenshot shows the layout alone.
        InvoicePdfPage page(painter, {});
        page.draw({QStringLiteral("March 2025"), QStringLiteral("Mar 1, 2025 - Mar 31, 2025"), QStringLiteral("Dec 14, 2026")},
                  VirtualInvoiceNode(marchInvoice(1)));
        painter.end();
        // One career still fits on a single page.
        QCOMPARE(page.pageCount(), 1);
        QVERIFY(Screenshots::save(image, QStringLiteral("invoice-pdf-page")));
    }

    void sevenCareersPutTheTotalOnASecondPage()
    {
        // Seven careers push the total past the first page.
        const VirtualInvoiceNode invoice(marchInvoice(7));
        const std::optional<QString> path = renderVirtualInvoicePDF(invoice, m_folder.path());
        QVERIFY(path);
        QVERIFY(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {*path}))
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n"))));
        const auto words = wordsOf(*path);
        QCOMPARE(words.value(QStringLiteral("Total")).page, 2);
        // Each page repeats the footer, and nothing reaches into it.
        QCOMPARE(words.values(QStringLiteral("Generated")).size(), 2);
        // No word's top falls between 791.9 and 801, the band just above the footer whose
        // "Generated" sits at 802.
        for (const Word &word : words)
            QVERIFY(word.yMin < 791.9 || word.yMin > 801);
    }

    void exportsThroughTheSaveDialog()
    {
        ScriptedSavePrompt prompt;
        QWidget host;
        // The lambda gives the folder the exporter renders into before it opens the dialog.
        InvoicePDFExporter exporter(&host, &prompt, [this] { return m_folder.path(); });
        exporter.exportInvoice(m_row);
        // The exporter renders before asking, so invoice and file are already set while the dialog
        // is open.
        QCOMPARE(exporter.state(), InvoicePDFExporter::State::offering);
        QCOMPARE(prompt.offeredNames, QStringList{QStringLiteral("Orvella-Invoice-2025-03.pdf")});
        QCOMPARE(exporter.invoice()->id(), 1234);
        // Another request while the dialog is open leaves it alone.
        exporter.exportInvoice(VirtualInvoiceListItem{VirtualInvoiceNode(QJsonObject{{"id", 9}})});
        QCOMPARE(prompt.offeredNames.size(), 1);
        QCOMPARE(exporter.invoice()->id(), 1234);

        // Bytes rendered before the dialog; the saved file must equal them byte for byte.
        const QByteArray rendered = exporter.file()->data;
        const QString target = m_folder.filePath(QStringLiteral("saved.pdf"));
        QSignalSpy exported(&exporter, &InvoicePDFExporter::exported);
        // Answering runs the callback at once, so state, invoice and file are cleared by the next
        // line.
        prompt.answer(target);
        QCOMPARE(exporter.state(), InvoicePDFExporter::State::idle);
        QVERIFY(!exporter.invoice() && !exporter.file());
        QCOMPARE(exported.size(), 1);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), rendered);

        // Cancelling shows nothing; the same invoice can be exported again.
        exporter.exportInvoice(m_row);
        // nullopt is how the prompt reports a cancelled dialog.
        prompt.answer(std::nullopt);
        QCOMPARE(exporter.state(), InvoicePDFExporter::State::idle);
        QVERIFY(!exporter.alert());
        exporter.exportInvoice(m_row);
        // Three names offered: the first export, the cancelled one and this last one.
        QCOMPARE(prompt.offeredNames.size(), 3);
    }

    void failuresShowTheAlert_data()
    {
        QTest::addColumn<bool>("renderFails");
        QTest::addColumn<QString>("message");
        QTest::newRow("unwritable temporary folder")
            << true << QStringLiteral("The invoice couldn't be rendered as a PDF.");
        QTest::newRow("failing save") << false << QString();
    }
    void failuresShowTheAlert()
    {
        QFETCH(bool, renderFails);
        QFETCH(QString, message);
        // A folder below a plain file cannot be written, whoever runs the test.
        const QString blocker = m_folder.filePath(QStringLiteral("plain-file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A path below a regular file, so any attempt to create a folder or file there fails.
        const QString unusable = blocker + QStringLiteral("/inside");

        ScriptedSavePrompt prompt;
        QWidget host;
        // When renderFails is set, rendering itself goes to the unusable folder; otherwise
        // rendering works and only the chosen save path fails.
        InvoicePDFExporter exporter(&host, &prompt, [&] { return renderFails ? unusable : m_folder.path(); });
        exporter.exportInvoice(m_row);
        if (!renderFails) {
            QCOMPARE(exporter.state(), InvoicePDFExporter::State::offering);
            // The save target lies below the plain file, so writing it fails after the dialog
            // closed.
            prompt.answer(unusable + QStringLiteral("/saved.pdf"));
        }
        // Either no dialog was opened, or its callback has already run and emptied pending.
        QVERIFY(prompt.pending == nullptr);
        QCOMPARE(exporter.state(), InvoicePDFExporter::State::failed);
        QVERIFY(!exporter.invoice());
        QCOMPARE(exporter.error()->title(), QStringLiteral("Couldn't Export PDF"));
        // A save failure's message comes from the system error, so for that case only its presence
        // is checked.
        if (!message.isEmpty())
            QCOMPARE(exporter.error()->message(), message);
        else
            QVERIFY(!exporter.error()->message().isEmpty());
        // QTRY because the alert appears only once the event loop has run.
        QTRY_VERIFY(exporter.alert() && exporter.alert()->isVisible());
        QCOMPARE(exporter.alert()->text(), exporter.error()->title());
        // Dismissing returns the exporter to idle and clears the error.
        exporter.dismissError();
        QCOMPARE(exporter.state(), InvoicePDFExporter::State::idle);
        QVERIFY(!exporter.error());
    }
};

QTEST_MAIN(tst_InvoicePdf)
#include "tst_InvoicePdf.moc"
