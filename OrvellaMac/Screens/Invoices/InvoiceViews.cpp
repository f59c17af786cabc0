/*
 * Builds the Qt widgets that show one virtual invoice on the invoice screen. It supplies
 * per-activity colors, titles and symbols, a segmented share bar with its legend, a paper-like
 * preview card and the inspector that stacks a header, titled sections and footer buttons. The
 * inspector re-emits the Open and Export button clicks, and a click on the preview, as its own
 * signals, so the screen never touches the inner widgets. Most colors are resolved against the
 * widget palette when a widget is built; ShareSegments::frames computes the segment geometry that
 * paintEvent draws.
 */
#include "InvoiceViews.h"

#include "Stores/Invoices/InvoiceFormats.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Changes only the WindowText role, on a copy of the palette, so every other role keeps its value;
// QLabel draws its text with that role.
void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Starts from a copy of `base`, so family and other attributes carry over and only the point size
// and weight change.
QFont sizedFont(const QFont &base, double points, QFont::Weight weight = QFont::Normal)
{
    QFont font(base);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// The pixmap is filled transparent first so the corners outside the 2-point rounded square stay
// see-through. The color is resolved once against the parent's palette, so `parent` must not be
// null.
QWidget *swatch(const DualColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    QPixmap pixmap(7, 7);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.resolved(parent->palette()));
    painter.drawRoundedRect(QRectF(0, 0, 7, 7), 2, 2);
    painter.end();
    label->setPixmap(pixmap);
    return label;
}

// One label and value row of an inspector grid.
void addGridRow(QGridLayout *grid, const QString &label, const QString &value, std::optional<DualColor> color,
                const QString &name)
{
    // Both the cell and the value label are created under the grid's parent widget, whose palette
    // also colors the title, so the grid must already be installed on a widget.
    QWidget *parent = grid->parentWidget();
    auto *cell = new QWidget(parent);
    auto *cellLayout = Layouts::row(cell, 6);
    if (color)
        cellLayout->addWidget(swatch(*color, cell));
    QLabel *title = Labels::plain(label, cell);
    setTextColor(title, VisualColors::secondary().resolved(parent->palette()));
    cellLayout->addWidget(title);
    cellLayout->addStretch(1);
    // Each call adds a row below those already there, so call order is display order: label cell
    // in column 0, right-aligned value in column 1.
    const int row = grid->rowCount();
    grid->addWidget(cell, row, 0);
    // `name` goes to the value label, not the cell, so the value can be looked up by that name.
    QLabel *valueLabel = Labels::plain(value, parent, name);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(valueLabel, row, 1);
}

QGridLayout *inspectorGrid(QWidget *owner)
{
    auto *grid = Layouts::grid(owner, 8, 7);
    // Only column 1 stretches, so extra width goes to the values and they stay right-aligned at
    // the far edge.
    grid->setColumnStretch(1, 1);
    return grid;
}

QString invoiceTitle(qint64 id)
{
    // The %1 placeholder takes the number that InvoiceFormats builds from the id, so the
    // translated text keeps the number's format.
    return QCoreApplication::translate("InvoiceViews", "Invoice %1").arg(InvoiceFormats::invoiceNumber(id));
}

} // namespace

DualColor InvoiceColors::activity(VirtualInvoiceActivity::Kind kind)
{
    // Any kind not matched by a case, manualCoding included, ends at the emerald return after the
    // switch; the title and symbol functions below follow the same pattern.
    switch (kind) {
    case VirtualInvoiceActivity::Kind::commands:
        return DualColor::from(Palette::accentBlue);
    case VirtualInvoiceActivity::Kind::aiCoding:
        return DualColor::from(Palette::accentAmber);
    case VirtualInvoiceActivity::Kind::manualCoding:
        break;
    }
    return DualColor::from(Palette::accentEmerald);
}

DualColor InvoiceColors::work()
{
    return DualColor::from(Palette::accentBlue);
}

DualColor InvoiceColors::personal()
{
    // Two fixed RGB values, each with alpha 1, instead of a shared palette accent like the other
    // colors.
    return DualColor::rgb(0xC4B5FD, 1, 0x7C3AED, 1);
}

QString invoiceActivityTitle(VirtualInvoiceActivity::Kind kind)
{
    switch (kind) {
    case VirtualInvoiceActivity::Kind::commands:
        return QCoreApplication::translate("InvoiceViews", "Commands");
    case VirtualInvoiceActivity::Kind::aiCoding:
        return QCoreApplication::translate("InvoiceViews", "AI Coding");
    case VirtualInvoiceActivity::Kind::manualCoding:
        break;
    }
    return QCoreApplication::translate("InvoiceViews", "Manual Coding");
}

QString invoiceActivitySymbol(VirtualInvoiceActivity::Kind kind)
{
    switch (kind) {
    case VirtualInvoiceActivity::Kind::commands:
        return QStringLiteral("terminal");
    case VirtualInvoiceActivity::Kind::aiCoding:
        return QStringLiteral("cpu");
    case VirtualInvoiceActivity::Kind::manualCoding:
        break;
    }
    return QStringLiteral("keyboard");
}

ShareSegments::ShareSegments(std::vector<ShareSegment> segments, int height, QWidget *parent)
    : QWidget(parent), m_segments(std::move(segments)), m_height(height)
{
    setObjectName(QStringLiteral("shareSegments"));
    // Height is fixed and width expands, so the bar fills its row; paintEvent rounds the ends by
    // half of this height.
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

std::vector<std::optional<std::pair<double, double>>> ShareSegments::frames(const std::vector<ShareSegment> &segments,
                                                                            double width)
{
    // Only segments with a value above zero count toward the total and the gaps; zero, negative
    // and NaN values fail the test and get no frame.
    double total = 0;
    int visible = 0;
    for (const ShareSegment &segment : segments) {
        if (segment.value > 0) {
            total += segment.value;
            ++visible;
        }
    }
    // Visible segments are separated by 2-point gaps. For example, values 0.5, 0, 0.5 at width 102
    // give visible 2 and available 100, so the frames are (0, 50), none and (52, 50).
    const double available = std::max(width - 2.0 * std::max(visible - 1, 0), 0.0);
    // The result is index-aligned with `segments`: the entry for an invisible segment stays empty,
    // so callers can pair frames with the input by position.
    std::vector<std::optional<std::pair<double, double>>> result(segments.size());
    double x = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!(segments[i].value > 0))
            continue;
        // Each visible segment takes its share of the width left after the gaps. When `width` is
        // smaller than the gaps, available is 0 and every segment gets width 0, while x still
        // moves on by 2 per segment.
        const double segmentWidth = total > 0 ? available * segments[i].value / total : 0;
        result[i] = std::pair(x, segmentWidth);
        x += segmentWidth + 2;
    }
    return result;
}

QSize ShareSegments::sizeHint() const
{
    // Only a default width for layouts; the Expanding policy decides the real width.
    return {120, m_height};
}

void ShareSegments::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // Clipping to a capsule whose radius is half the height rounds only the bar's outer ends,
    // while the inner edges between segments stay square.
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setClipPath(capsule);
    // The track is painted across the whole bar first, so the gaps and any width not taken by
    // segments show the track color.
    painter.fillRect(rect(), VisualColors::track().resolved(palette()));
    const auto placed = frames(m_segments, width());
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        if (placed[i])
            painter.fillRect(QRectF(placed[i]->first, 0, placed[i]->second, height()),
                             m_segments[i].color.resolved(palette()));
    }
}

InvoiceRatioBar::InvoiceRatioBar(const std::array<VirtualInvoiceActivity, 3> &activities, int barHeight,
                                 bool stacksLegend, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceRatioBar"));
    std::vector<ShareSegment> segments;
    for (std::size_t i = 0; i < activities.size(); ++i)
        segments.push_back({int(i), activities[i].ratio, InvoiceColors::activity(activities[i].kind)});
    auto *layout = Layouts::column(this, 8);
    layout->addWidget(new ShareSegments(std::move(segments), barHeight, this));
    // The cast gives both branches of the conditional the same type; `stacksLegend` picks a
    // vertical list or a single row.
    QBoxLayout *legend = stacksLegend ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
    legend->setSpacing(stacksLegend ? 5 : 16);
    for (const VirtualInvoiceActivity &activity : activities) {
        auto *entry = new QHBoxLayout;
        entry->setSpacing(6);
        entry->addWidget(swatch(InvoiceColors::activity(activity.kind), this));
        QLabel *title = Labels::plain(invoiceActivityTitle(activity.kind), this);
        setTextColor(title, VisualColors::secondary().resolved(palette()));
        entry->addWidget(title);
        // When stacked, the stretch pushes the percent to the right edge and the 8-point spacing
        // keeps it apart from the title even when space is tight.
        if (stacksLegend) {
            entry->addStretch(1);
            entry->addSpacing(8);
        }
        // The percent label is named "ratio_" plus the kind's raw value, which gives each entry a
        // distinct name.
        entry->addWidget(Labels::plain(InvoiceFormats::wholePercent(activity.ratio), this, QStringLiteral("ratio_") + VirtualInvoiceActivity::rawValue(activity.kind)));
        legend->addLayout(entry);
    }
    // In a single row, the trailing stretch packs the entries to the left.
    if (!stacksLegend)
        legend->addStretch(1);
    layout->addLayout(legend);
}

InvoicePaperPreview::InvoicePaperPreview(const VirtualInvoiceListItem &row, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoicePaperPreview"));
    setCursor(Qt::PointingHandCursor);
    const QString open = QCoreApplication::translate("InvoiceViews", "Open Invoice");
    // The tooltip is HTML-escaped because Qt may read tooltip text as rich text; the accessible
    // name keeps the plain text.
    setToolTip(open.toHtmlEscaped());
    setAccessibleName(open);
    // Fixed colors, not palette roles, so the card keeps the same light paper look whatever the
    // palette; paintEvent draws its fixed light background.
    const QColor text(31, 41, 55);
    const QColor secondary(75, 85, 99);
    const QColor rule(229, 231, 235);
    auto *layout = Layouts::column(this, 6, QMargins(14, 14, 14, 14));
    // Puts `left` at the start and `right` at the end of a new row, with at least 8 points between
    // them.
    const auto line = [&](QWidget *left, QWidget *right) {
        auto *box = new QHBoxLayout;
        box->setSpacing(4);
        box->addWidget(left);
        box->addStretch(1);
        box->addSpacing(8);
        box->addWidget(right);
        layout->addLayout(box);
    };
    const auto styled = [&](const QString &value, const QColor &color, double points, QFont::Weight weight) {
        QLabel *label = Labels::plain(value, this);
        setTextColor(label, color);
        label->setFont(sizedFont(font(), points, weight));
        return label;
    };
    const auto ruleLine = [&] {
        auto *strip = new QWidget(this);
        strip->setFixedHeight(1);
        // Without auto-fill the strip would stay transparent; with it, the Window color set below
        // paints the 1-point rule.
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, rule);
        strip->setPalette(palette);
        layout->addWidget(strip);
    };
    const VirtualInvoiceNode &invoice = row.invoice;
    line(styled(QStringLiteral("Orvella"), text, 12, QFont::Bold), styled(invoiceTitle(row.id()), secondary, 10, QFont::Normal));
    ruleLine();
    const QString month = formatDateSkeleton(invoiceDate(invoice.startDate()), "yMMM");
    // Each amount row shows the invoice's month after its label; the Total line below is the sum
    // of the same two amounts.
    for (const auto &[label, amount] : {std::pair(QCoreApplication::translate("InvoiceViews", "Work"), invoice.workCompensation()),
                                        std::pair(QCoreApplication::translate("InvoiceViews", "Personal"), invoice.personalCompensation())}) {
        auto *left = new QWidget(this);
        auto *leftLayout = Layouts::row(left, 4);
        leftLayout->addWidget(styled(label, text, 10, QFont::Normal));
        leftLayout->addWidget(styled(month, secondary, 10, QFont::Normal));
        line(left, styled(InvoiceFormats::money(amount), text, 10, QFont::Normal));
    }
    ruleLine();
    line(styled(QCoreApplication::translate("InvoiceViews", "Total"), text, 11, QFont::Bold),
         styled(InvoiceFormats::money(invoice.workCompensation() + invoice.personalCompensation()), text, 11, QFont::Bold));
}

void InvoicePaperPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 249, 245));
    // The half-point inset keeps the antialiased edge of the rounded card inside the widget's
    // rectangle.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void InvoicePaperPreview::mouseReleaseEvent(QMouseEvent *event)
{
    // Emits only when the left button is released inside the card, so pressing and dragging out
    // cancels the open; the base handler still runs either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT openRequested();
    QWidget::mouseReleaseEvent(event);
}

VirtualInvoiceInspector::VirtualInvoiceInspector(const VirtualInvoiceListItem &row, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("virtualInvoiceInspector"));
    const VirtualInvoiceNode &invoice = row.invoice;
    auto *header = new QWidget(this);
    auto *headerLayout = Layouts::column(header, 4);
    // The invoice title is shown in upper case at 90% of the widget's font size.
    QLabel *number = Labels::plain(invoiceTitle(row.id()).toUpper(), header, QStringLiteral("inspectorInvoiceNumber"));
    number->setFont(sizedFont(font(), font().pointSizeF() * 0.9, QFont::DemiBold));
    setTextColor(number, Palette::color(Palette::mutedText, palette()));
    headerLayout->addWidget(number);
    QLabel *month = Labels::plain(invoiceMonthText(invoice), header, QStringLiteral("inspectorMonth"));
    month->setFont(sizedFont(font(), 20, QFont::DemiBold));
    headerLayout->addWidget(month);
    QLabel *period = Labels::plain(invoicePeriodText(invoice), header, QStringLiteral("inspectorPeriod"));
    setTextColor(period, VisualColors::secondary().resolved(palette()));
    headerLayout->addWidget(period);

    auto *footer = new QWidget(this);
    auto *footerLayout = Layouts::row(footer);
    auto *open = new QPushButton(QCoreApplication::translate("InvoiceViews", "Open Invoice"), footer);
    open->setObjectName(QStringLiteral("openInvoiceButton"));
    auto *exportButton = new QPushButton(QCoreApplication::translate("InvoiceViews", "Export PDF\u2026"), footer);
    exportButton->setObjectName(QStringLiteral("exportPDFButton"));
    exportButton->setDefault(true);
    footerLayout->addWidget(open);
    footerLayout->addStretch(1);
    footerLayout->addWidget(exportButton);
    // Both buttons, and the preview click further down, are forwarded as the inspector's own
    // signals, so the screen only connects to this widget.
    connect(open, &QPushButton::clicked, this, &VirtualInvoiceInspector::openInvoiceRequested);
    connect(exportButton, &QPushButton::clicked, this, &VirtualInvoiceInspector::exportPDFRequested);

    // Sections are added in display order: Compensation, Activity Ratios, Activity Breakdown, then
    // the untitled preview card.
    auto *pane = new InspectorPane(header, footer, this);
    pane->addSection(new InspectorSection(QCoreApplication::translate("InvoiceViews", "Compensation"),
                                          compensationSection(row), pane));
    pane->addSection(new InspectorSection(QCoreApplication::translate("InvoiceViews", "Activity Ratios"),
                                          new InvoiceRatioBar(row.activities(), 10, true, pane), pane));
    pane->addSection(new InspectorSection(QCoreApplication::translate("InvoiceViews", "Activity Breakdown"),
                                          breakdownSection(row), pane));
    auto *preview = new InvoicePaperPreview(row, pane);
    connect(preview, &InvoicePaperPreview::openRequested, this, &VirtualInvoiceInspector::openInvoiceRequested);
    pane->addSection(preview);
    auto *layout = Layouts::column(this);
    layout->addWidget(pane);
}

QWidget *VirtualInvoiceInspector::compensationSection(const VirtualInvoiceListItem &row)
{
    const VirtualInvoiceNode &invoice = row.invoice;
    auto *section = new QWidget(this);
    auto *layout = Layouts::column(section, 8);
    // The large total is the sum of work and personal compensation, and it is made selectable so
    // it can be copied.
    QLabel *total = Labels::selectable(Labels::plain(InvoiceFormats::money(invoice.workCompensation() + invoice.personalCompensation()),
                                                     section, QStringLiteral("inspectorTotal")));
    total->setFont(sizedFont(font(), 30, QFont::DemiBold));
    layout->addWidget(total);
    auto *gridHost = new QWidget(section);
    QGridLayout *grid = inspectorGrid(gridHost);
    addGridRow(grid, QCoreApplication::translate("InvoiceViews", "Work"), InvoiceFormats::money(invoice.workCompensation()),
               InvoiceColors::work(), QStringLiteral("inspectorWork"));
    addGridRow(grid, QCoreApplication::translate("InvoiceViews", "Personal"),
               InvoiceFormats::money(invoice.personalCompensation()), InvoiceColors::personal(),
               QStringLiteral("inspectorPersonal"));
    // The Personal Share row appears only when the row yields a share; otherwise the grid ends at
    // Personal.
    if (const std::optional<double> share = row.personalShare()) {
        addGridRow(grid, QCoreApplication::translate("InvoiceViews", "Personal Share"),
                   InvoiceFormats::wholePercent(*share), std::nullopt, QStringLiteral("inspectorPersonalShare"));
    }
    layout->addWidget(gridHost);
    return section;
}

QWidget *VirtualInvoiceInspector::breakdownSection(const VirtualInvoiceListItem &row)
{
    // Work and personal seconds are summed across all three activities and rounded to whole
    // seconds before formatting.
    double work = 0;
    double personal = 0;
    for (const VirtualInvoiceActivity &activity : row.activities()) {
        work += activity.workSeconds;
        personal += activity.personalSeconds;
    }
    // The personal value is the invoice's stored personal compensation, not a figure derived from
    // the summed seconds.
    const double value = row.invoice.personalCompensation();
    auto *section = new QWidget(this);
    QGridLayout *grid = inspectorGrid(section);
    addGridRow(grid, QCoreApplication::translate("InvoiceViews", "Work Time"),
               formatCompactDuration(InvoiceFormats::wholeSeconds(work)), std::nullopt, QStringLiteral("inspectorWorkTime"));
    addGridRow(grid, QCoreApplication::translate("InvoiceViews", "Personal Time"),
               formatCompactDuration(InvoiceFormats::wholeSeconds(personal)), std::nullopt,
               QStringLiteral("inspectorPersonalTime"));
    addGridRow(grid, QCoreApplication::translate("InvoiceViews", "Personal Value"), InvoiceFormats::money(value),
               std::nullopt, QStringLiteral("inspectorPersonalValue"));
    return section;
}

#include "moc_InvoiceViews.cpp"
