#pragma once

#include "Stores/Invoices/VirtualInvoiceListItem.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QPainter;

// The drawing of an invoice onto A4 pages in points, origin at the top left: header band,
// title, sections of label and value rows, the total box and the footer. A block that would
// run into the footer goes onto a new page, which repeats the band and the footer.
class InvoicePdfPage
{
public:
    static constexpr double pageWidth = 595.28;
    static constexpr double pageHeight = 841.89;
    static constexpr double leftMargin = 50;
    static constexpr double rowLabelX = 60;
    static constexpr double rightMargin = pageWidth - 50;
    static constexpr double contentWidth = pageWidth - 100;
    static constexpr double footerY = pageHeight - 40;
    // Blocks end at least this far above the footer.
    static constexpr double footerClearance = 10;
    static constexpr double continuedPageTop = 40;

    struct Texts
    {
        QString monthYear;   // "March 2025"
        QString period;      // "Mar 1, 2025 - Mar 31, 2025"
        QString footerDate;  // the rendering date, "Dec 14, 2026"
    };

    // `newPage` ends the page and begins the next one on the same painter; false when it cannot.
    InvoicePdfPage(QPainter &painter, std::function<bool()> newPage);

    void draw(const Texts &texts, const VirtualInvoiceNode &invoice);

    double drawSectionTitle(const QString &title, double y);
    double drawValueRow(const QString &label, const QString &value, double y);
    double drawActivityRow(const QString &name, double workSeconds, double personalSeconds,
                           double personalCompensation, double y);

    int pageCount() const { return m_pages; }

private:
    void beginPage(bool first);
    // The y to draw a block of this height at: `y`, or the top of a new page when it would
    // reach into the footer.
    double room(double y, double height);
    void drawText(const QString &text, double x, double y, int size, int weight, const QColor &color);
    double textWidth(const QString &text, int size, int weight);

    QPainter &m_painter;
    std::function<bool()> m_newPage;
    QString m_footer;
    int m_pages = 0;
};

// US dollars as the PDF writes them, "$0" when there is no text.
QString formatInvoiceMoney(double amount);
