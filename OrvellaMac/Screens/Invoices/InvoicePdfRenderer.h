#pragma once

#include "Stores/Invoices/VirtualInvoiceListItem.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A rendered invoice PDF held in memory: its bytes, the name the save dialog offers and the
// file it was written to.
struct InvoicePDFFile
{
    QByteArray data;
    QString filename;
    QString path;

    bool operator==(const InvoicePDFFile &) const = default;
};

// "Orvella-Invoice-2025-03.pdf": the start's year and month in local time.
QString invoicePDFFileName(const VirtualInvoiceNode &invoice);
// "Orvella-Invoice-March-2025.pdf": the start's month and year, every blank a "-".
QString invoicePDFTemporaryName(const VirtualInvoiceNode &invoice);

// The invoice as A4 PDF bytes with its title, creator and author; none when the painter
// cannot begin or nothing comes out.
std::optional<QByteArray> renderInvoicePDFData(const VirtualInvoiceNode &invoice);

// Renders the invoice and writes it into `folder` under its temporary name, replacing an
// earlier file of that name. The path, or none when it cannot be rendered or written.
std::optional<QString> renderVirtualInvoicePDF(const VirtualInvoiceNode &invoice, const QString &folder);

// Renders into `folder` and reads the file back; none on any failure.
std::optional<InvoicePDFFile> makeInvoicePDFFile(const VirtualInvoiceNode &invoice, const QString &folder);
