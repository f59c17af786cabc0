#pragma once

#include "Stores/Invoices/VirtualInvoiceListItem.h"

#include "UI/VisualColors.h"

#include <QWidget>

#include <array>
#include <vector>

class QGridLayout;

// The colours and small views the invoice screens share: the share bar, the ratio bar with its
// legend, the inspector of one invoice and the preview card of its paper.
namespace InvoiceColors {
DualColor activity(VirtualInvoiceActivity::Kind kind);
DualColor work();
DualColor personal();
} // namespace InvoiceColors

// "Commands", "AI Coding", "Manual Coding".
QString invoiceActivityTitle(VirtualInvoiceActivity::Kind kind);
// "terminal", "cpu", "keyboard".
QString invoiceActivitySymbol(VirtualInvoiceActivity::Kind kind);

struct ShareSegment
{
    int id = 0;
    double value = 0;
    DualColor color;
};

// A capsule bar cut into segments as wide as their share of the drawn values, 2 points apart;
// values of 0 or less draw nothing.
class ShareSegments : public QWidget
{
    Q_OBJECT

public:
    ShareSegments(std::vector<ShareSegment> segments, int height, QWidget *parent = nullptr);

    // The frames (x and width) of the drawn segments, by segment index; none for an undrawn one.
    static std::vector<std::optional<std::pair<double, double>>> frames(const std::vector<ShareSegment> &segments,
                                                                        double width);
    const std::vector<ShareSegment> &segments() const { return m_segments; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<ShareSegment> m_segments;
    int m_height;
};

// An invoice's three activity shares as a bar with a legend below: stacked with the percentages
// at the trailing edge, or side by side in one row.
class InvoiceRatioBar : public QWidget
{
    Q_OBJECT

public:
    InvoiceRatioBar(const std::array<VirtualInvoiceActivity, 3> &activities, int barHeight, bool stacksLegend,
                    QWidget *parent = nullptr);
};

// The small picture of an invoice's paper at the bottom of the inspector; clicking it opens the
// invoice.
class InvoicePaperPreview : public QWidget
{
    Q_OBJECT

public:
    explicit InvoicePaperPreview(const VirtualInvoiceListItem &row, QWidget *parent = nullptr);

Q_SIGNALS:
    void openRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The inspector of the selected invoice: header, compensation, ratios, breakdown, preview and
// the buttons "Open Invoice" and "Export PDF…".
class VirtualInvoiceInspector : public QWidget
{
    Q_OBJECT

public:
    explicit VirtualInvoiceInspector(const VirtualInvoiceListItem &row, QWidget *parent = nullptr);

Q_SIGNALS:
    void openInvoiceRequested();
    void exportPDFRequested();

private:
    QWidget *compensationSection(const VirtualInvoiceListItem &row);
    QWidget *breakdownSection(const VirtualInvoiceListItem &row);
};
