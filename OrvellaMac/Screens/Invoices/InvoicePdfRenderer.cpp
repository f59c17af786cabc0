#include "InvoicePdfRenderer.h"

#include "InvoicePdfPage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString dayText(const QDateTime &date)
{
    // fixed format: the invoice document's period and footer dates
    return QLocale().toString(date, QStringLiteral("MMM d, yyyy"));
}

QString monthYearText(const VirtualInvoiceNode &invoice)
{
    // fixed format: the invoice document's month, also part of its file name
    return QLocale().toString(invoiceDate(invoice.startDate()), QStringLiteral("MMMM yyyy"));
}

QByteArray pdfTextString(const QString &text)
{
    QByteArray bytes("\xfe\xff", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// Qt writes the page box in whole points and has no author entry. Both are amended in place,
// byte for byte the same length, so that every offset of the file stays valid: the rounded
// A4 box becomes the exact one, and the producer entry gives way to the author.
void amendDocument(QByteArray &pdf, const QString &author)
{
    const QByteArray roundedBox("/MediaBox [0 0 595.000000 842.000000]");
    const QByteArray exactBox("/MediaBox [0 0 595.280000 841.890000]");
    for (qsizetype at = pdf.indexOf(roundedBox); at >= 0; at = pdf.indexOf(roundedBox, at))
        pdf.replace(at, roundedBox.size(), exactBox);

    const qsizetype producer = pdf.indexOf("/Producer (");
    const qsizetype end = producer < 0 ? -1 : pdf.indexOf(")\n", producer);
    if (end < 0)
        return;
    const qsizetype length = end + 1 - producer;
    QByteArray entry = "/Author (" + pdfTextString(author) + ")";
    // Only plain characters are written unescaped; the author is a fixed ASCII name.
    if (entry.size() > length || entry.mid(9, entry.size() - 10).contains('(') || entry.mid(9).contains('\\'))
        return;
    entry.append(QByteArray(length - entry.size(), ' '));
    pdf.replace(producer, length, entry);
}

} // namespace

QString invoicePDFFileName(const VirtualInvoiceNode &invoice)
{
    const QDate start = invoiceDate(invoice.startDate()).date();
    return QString::asprintf("Orvella-Invoice-%04d-%02d.pdf", start.isValid() ? start.year() : 0,
                             start.isValid() ? start.month() : 0);
}

QString invoicePDFTemporaryName(const VirtualInvoiceNode &invoice)
{
    return QStringLiteral("Orvella-Invoice-") + monthYearText(invoice).replace(QLatin1Char(' '), QLatin1Char('-'))
        + QStringLiteral(".pdf");
}

std::optional<QByteArray> renderInvoicePDFData(const VirtualInvoiceNode &invoice)
{
    const QString monthYear = monthYearText(invoice);
    const QString period = dayText(invoiceDate(invoice.startDate())) + QStringLiteral(" - ")
        + dayText(invoiceDate(invoice.endDate()));
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(InvoicePdfPage::pageWidth, InvoicePdfPage::pageHeight),
                                                   QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("Virtual Invoice - ") + monthYear);
        writer.setCreator(QStringLiteral("Orvella"));
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        // Qt flips the page by its whole-point height; this keeps y measured from the exact top.
        const QTransform toExactTop = QTransform::fromTranslate(0, writer.height() - InvoicePdfPage::pageHeight);
        painter.setTransform(toExactTop);
        painter.setRenderHint(QPainter::Antialiasing);
        InvoicePdfPage page(painter, [&writer, &painter, toExactTop] {
            if (!writer.newPage())
                return false;
            painter.setTransform(toExactTop);
            return true;
        });
        page.draw({monthYear, period, dayText(QDateTime::currentDateTime())}, invoice);
        if (!painter.end())
            return std::nullopt;
    }
    if (data.isEmpty())
        return std::nullopt;
    amendDocument(data, QStringLiteral("Orvella"));
    return data;
}

std::optional<QString> renderVirtualInvoicePDF(const VirtualInvoiceNode &invoice, const QString &folder)
{
    const std::optional<QByteArray> data = renderInvoicePDFData(invoice);
    if (!data)
        return std::nullopt;
    const QString path = QDir(folder).filePath(invoicePDFTemporaryName(invoice));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(*data) != data->size() || !file.flush())
        return std::nullopt;
    return path;
}

std::optional<InvoicePDFFile> makeInvoicePDFFile(const VirtualInvoiceNode &invoice, const QString &folder)
{
    const std::optional<QString> path = renderVirtualInvoicePDF(invoice, folder);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    return InvoicePDFFile{std::move(bytes), invoicePDFFileName(invoice), *path};
}
