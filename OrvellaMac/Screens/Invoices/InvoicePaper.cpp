/*
 * Builds one virtual invoice as a card-like page of selectable labels. The page has a header with
 * month, period and invoice number, then titled sections for compensation, the activity ratio bar,
 * the per-activity breakdown, careers when there are working careers, and personal value, and it
 * ends with a footnote. The two grid sections use paperGrid and addHeaderCells, so they share one
 * shape: titles at row 0, a divider at row 1 and data from row 2. Each builder creates a box whose
 * parent is this page and returns it for an InvoiceSection to take. paintEvent only draws the card
 * behind the children.
 */
#include "InvoicePaper.h"

#include "InvoiceViews.h"

#include "Stores/Invoices/InvoiceFormats.h"
#include "UI/CardSurface.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// A plain horizontal rule. It is used under the header, and addHeaderCells and compensation use it
// inside the grids.
QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// 16 and 10 are passed to Layouts::grid. Column 0 takes all extra width, so the figure columns
// stay packed at the right edge.
QGridLayout *paperGrid(QWidget *owner)
{
    auto *grid = Layouts::grid(owner, 16, 10);
    grid->setColumnStretch(0, 1);
    return grid;
}

// The first title is left-aligned over its text column and the others are right-aligned over their
// figures. The divider fills row 1 across every title column, so callers must start their data at
// row 2.
void addHeaderCells(QGridLayout *grid, const QStringList &titles)
{
    for (int column = 0; column < titles.size(); ++column) {
        // Each title is scaled to 0.85, set demi-bold and tinted secondary, so it reads as a label
        // rather than a value.
        QLabel *label
            = Labels::tinted(Labels::weighted(Labels::scaled(Labels::selectable(Labels::plain(titles[column], grid->parentWidget())), 0.85),
                                              QFont::DemiBold),
                             VisualColors::secondary());
        grid->addWidget(label, 0, column, column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    grid->addWidget(divider(grid->parentWidget()), 1, 0, 1, int(titles.size()));
}

} // namespace

InvoiceSection::InvoiceSection(const QString &title, QWidget *content, QWidget *parent) : QWidget(parent)
{
    // The heading sits 12 above its content and is scaled to 1.1 and set demi-bold.
    auto *layout = Layouts::column(this, 12);
    QLabel *heading = Labels::weighted(Labels::scaled(Labels::selectable(Labels::plain(title, this, QStringLiteral("sectionTitle"))), 1.1),
                                       QFont::DemiBold);
    heading->setAccessibleDescription(QStringLiteral("heading"));
    layout->addWidget(heading);
    // The content is reparented to the section, so a builder may create it under any parent; the
    // section then owns it.
    content->setParent(this);
    layout->addWidget(content);
}

InvoicePaper::InvoicePaper(const VirtualInvoiceListItem &row, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoicePaper"));
    // 28 between sections and 40 of margin on every side of the card.
    auto *layout = Layouts::column(this, 28, QMargins(40, 40, 40, 40));
    layout->addWidget(header(row));
    layout->addWidget(divider(this));
    layout->addWidget(new InvoiceSection(tr("Compensation"), compensation(row.invoice), this));
    layout->addWidget(new InvoiceSection(tr("Activity Ratios"), new InvoiceRatioBar(row.activities(), 22, false), this));
    layout->addWidget(new InvoiceSection(tr("Activity Breakdown"), breakdown(row), this));
    // Working careers are read once. An empty list leaves the Career Information section out
    // entirely, while every other section is always added.
    const QList<VirtualInvoiceCareer> list = row.invoice.workingCareers();
    if (!list.isEmpty())
        layout->addWidget(new InvoiceSection(tr("Career Information"), careers(list), this));
    layout->addWidget(new InvoiceSection(tr("Personal Value"), personalValue(row), this));
    layout->addWidget(Labels::tinted(
        Labels::scaled(Labels::selectable(Labels::plain(tr("A virtual invoice estimates the value of the work Orvella tracked this "
                                                           "month. It is not a bill."),
                                                        this, QStringLiteral("footnote"))),
                       0.85),
        VisualColors::secondary()));
    // This runs after every section is built, so findChildren reaches the labels nested inside
    // sections too. Only the footnote wraps; the other labels stay on one line.
    for (QLabel *label : findChildren<QLabel *>())
        label->setWordWrap(label->objectName() == QLatin1String("footnote"));
}

void InvoicePaper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the card surface is painted here; every piece of text is drawn by the child labels on
    // top of it.
    CardSurface::paint(painter, QRectF(rect()), 14, palette());
}

// Two stacks in a row: title, month and period on the left, and icon, name and invoice number on
// the right. A stretch and at least 16 of spacing keep them apart.
QWidget *InvoicePaper::header(const VirtualInvoiceListItem &row)
{
    const VirtualInvoiceNode &invoice = row.invoice;
    auto *box = new QWidget(this);
    auto *layout = Layouts::row(box);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(Labels::weighted(
        Labels::scaled(Labels::selectable(Labels::plain(tr("Virtual Invoice"), box, QStringLiteral("paperTitle"))), 2.0), QFont::Bold));
    left->addWidget(Labels::scaled(Labels::selectable(Labels::plain(invoiceMonthText(invoice), box, QStringLiteral("paperMonth"))), 1.4));
    left->addWidget(Labels::tinted(Labels::selectable(Labels::plain(invoicePeriodText(invoice), box, QStringLiteral("paperPeriod"))),
                                   VisualColors::secondary()));
    layout->addLayout(left);
    layout->addStretch(1);
    layout->addSpacing(16);
    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    auto *logo = new QLabel(box);
    // The accent colour is resolved against this widget's palette, and the icon is drawn at the
    // widget's device pixel ratio, so it stays sharp on high-density screens.
    logo->setPixmap(SymbolIcon::pixmap(QStringLiteral("doc.text"), 36, VisualColors::accent().resolved(palette()),
                                       devicePixelRatioF()));
    right->addWidget(logo, 0, Qt::AlignRight);
    right->addWidget(
        Labels::weighted(Labels::scaled(Labels::selectable(Labels::plain(QStringLiteral("Orvella"), box)), 1.1), QFont::DemiBold), 0,
        Qt::AlignRight);
    // The number shown is InvoiceFormats::invoiceNumber of the row's id, put into a translatable
    // "Invoice #%1".
    right->addWidget(Labels::tinted(Labels::selectable(Labels::plain(tr("Invoice #%1").arg(InvoiceFormats::invoiceNumber(row.id())), box,
                                                                     QStringLiteral("paperInvoiceNumber"))),
                                    VisualColors::secondary()),
                     0, Qt::AlignRight);
    layout->addLayout(right);
    return box;
}

// Row 2 holds the work compensation and row 3 the personal one, row 4 is a divider over both
// columns and row 5 the total. For example, work 3000 and personal 450 add to 3450 before
// InvoiceFormats::money formats it.
QWidget *InvoicePaper::compensation(const VirtualInvoiceNode &invoice)
{
    auto *box = new QWidget(this);
    QGridLayout *grid = paperGrid(box);
    addHeaderCells(grid, {tr("Item"), tr("Amount")});
    grid->addWidget(Labels::selectable(Labels::plain(tr("Work compensation (monthly)"), box)), 2, 0);
    grid->addWidget(Labels::selectable(Labels::plain(InvoiceFormats::money(invoice.workCompensation()), box, QStringLiteral("paperWork"))), 2, 1,
                    Qt::AlignRight);
    grid->addWidget(Labels::selectable(Labels::plain(tr("Personal compensation"), box)), 3, 0);
    // The personal amount is tinted with InvoiceColors::personal, as are the breakdown's personal
    // values and the Personal Value figure.
    grid->addWidget(Labels::tinted(Labels::selectable(Labels::plain(InvoiceFormats::money(invoice.personalCompensation()), box,
                                                                    QStringLiteral("paperPersonal"))),
                                   InvoiceColors::personal()),
                    3, 1, Qt::AlignRight);
    grid->addWidget(divider(box), 4, 0, 1, 2);
    grid->addWidget(Labels::weighted(Labels::selectable(Labels::plain(tr("Total"), box)), QFont::DemiBold), 5, 0);
    grid->addWidget(Labels::weighted(
                        Labels::selectable(Labels::plain(InvoiceFormats::money(invoice.workCompensation() + invoice.personalCompensation()),
                                                         box, QStringLiteral("paperTotal"))),
                        QFont::DemiBold),
                    5, 1, Qt::AlignRight);
    return box;
}

// One grid line per activity from row 2, in the order of row.activities(). With no activities only
// the titles and the divider remain.
QWidget *InvoicePaper::breakdown(const VirtualInvoiceListItem &row)
{
    auto *box = new QWidget(this);
    QGridLayout *grid = paperGrid(box);
    addHeaderCells(grid, {tr("Activity"), tr("Work Time"), tr("Personal Time"), tr("Personal Value")});
    int line = 2;
    for (const VirtualInvoiceActivity &activity : row.activities()) {
        auto *name = new QWidget(box);
        auto *nameLayout = Layouts::row(name);
        auto *icon = new QLabel(name);
        // Each activity's 14-size icon takes the symbol and colour of its kind, resolved against
        // this palette and this widget's pixel ratio.
        icon->setPixmap(SymbolIcon::pixmap(invoiceActivitySymbol(activity.kind), 14,
                                           InvoiceColors::activity(activity.kind).resolved(palette()), devicePixelRatioF()));
        nameLayout->addWidget(icon);
        nameLayout->addWidget(Labels::selectable(Labels::plain(invoiceActivityTitle(activity.kind), name)));
        nameLayout->addStretch(1);
        grid->addWidget(name, line, 0);
        // Work and personal seconds both pass through InvoiceFormats::wholeSeconds before the
        // compact duration text is made.
        grid->addWidget(Labels::selectable(Labels::plain(formatCompactDuration(InvoiceFormats::wholeSeconds(activity.workSeconds)), box)), line, 1,
                        Qt::AlignRight);
        grid->addWidget(Labels::selectable(Labels::plain(formatCompactDuration(InvoiceFormats::wholeSeconds(activity.personalSeconds)), box)),
                        line, 2, Qt::AlignRight);
        grid->addWidget(Labels::tinted(Labels::selectable(Labels::plain(InvoiceFormats::money(activity.personalCompensation), box)),
                                       InvoiceColors::personal()),
                        line, 3, Qt::AlignRight);
        // line counts grid rows, so each activity lands on its own row below the previous one.
        ++line;
    }
    return box;
}

// Each career becomes one row: company, title and location stacked on the left, and the monthly
// salary pinned to the top right.
QWidget *InvoicePaper::careers(const QList<VirtualInvoiceCareer> &careers)
{
    auto *box = new QWidget(this);
    auto *layout = Layouts::column(box, 12);
    for (const VirtualInvoiceCareer &career : careers) {
        auto *line = new QHBoxLayout;
        auto *left = new QVBoxLayout;
        left->setSpacing(2);
        // A career without a company name shows a dash, so this line is never missing.
        left->addWidget(Labels::weighted(Labels::selectable(Labels::plain(career.companyName().value_or(QStringLiteral("\u2014")), box,
                                                                          QStringLiteral("careerCompany"))),
                                         QFont::DemiBold));
        // The title and location lines are added only when present and not empty, so a career with
        // only a company name is a single line.
        if (const QString title = career.title().value_or(QString()); !title.isEmpty())
            left->addWidget(
                Labels::tinted(Labels::selectable(Labels::plain(title, box, QStringLiteral("careerTitle"))), VisualColors::secondary()));
        if (const QString location = career.location().value_or(QString()); !location.isEmpty())
            left->addWidget(
                Labels::tinted(Labels::scaled(Labels::selectable(Labels::plain(location, box, QStringLiteral("careerLocation"))), 0.85),
                               VisualColors::secondary()));
        line->addLayout(left);
        line->addStretch(1);
        // The salary is top-aligned, so it lines up with the company name however many lines stack
        // beside it.
        line->addWidget(Labels::selectable(Labels::plain(tr("%1 / month").arg(InvoiceFormats::money(career.monthlySalary())), box, QStringLiteral("careerSalary"))),
                        0, Qt::AlignTop);
        layout->addLayout(line);
    }
    return box;
}

// The personal compensation amount on the left. The share gauge is added only when personalShare
// has a value.
QWidget *InvoicePaper::personalValue(const VirtualInvoiceListItem &row)
{
    auto *box = new QWidget(this);
    auto *layout = Layouts::row(box, 24);
    auto *amount = new QVBoxLayout;
    amount->setSpacing(4);
    amount->addWidget(Labels::tinted(Labels::selectable(Labels::plain(tr("Personal compensation"), box)), VisualColors::secondary()));
    amount->addWidget(Labels::tinted(
        Labels::weighted(Labels::scaled(Labels::selectable(Labels::plain(InvoiceFormats::money(row.invoice.personalCompensation()), box,
                                                                         QStringLiteral("paperPersonalValue"))),
                                        1.6),
                         QFont::Bold),
        InvoiceColors::personal()));
    layout->addLayout(amount);
    if (const std::optional<double> share = row.personalShare()) {
        auto *gauge = new QVBoxLayout;
        QLabel *caption = Labels::selectable(Labels::plain(tr("Personal Share"), box));
        // The caption sits at the left and the formatted percentage at the right, above the bar.
        QLabel *value = Labels::selectable(Labels::plain(InvoiceFormats::percentOneDecimal(*share), box, QStringLiteral("personalShareValue")));
        auto *captionRow = new QHBoxLayout;
        captionRow->addWidget(caption);
        captionRow->addStretch(1);
        captionRow->addWidget(value);
        gauge->addLayout(captionRow);
        auto *bar = new QProgressBar(box);
        bar->setObjectName(QStringLiteral("personalShareGauge"));
        // A range of 0 to 1000 keeps a tenth of a percent: a share of 0.4567 sets 456 after
        // truncation. The share is clamped to 0..1 first, so 1.2 shows a full bar.
        bar->setRange(0, 1000);
        bar->setValue(int(std::clamp(*share, 0.0, 1.0) * 1000));
        bar->setTextVisible(false);
        bar->setMaximumHeight(6);
        gauge->addWidget(bar);
        auto *gaugeBox = new QWidget(box);
        gaugeBox->setLayout(gauge);
        // The gauge is at most 260 wide and has stretch 1; the trailing stretch takes whatever
        // width is left.
        gaugeBox->setMaximumWidth(260);
        layout->addWidget(gaugeBox, 1);
    }
    layout->addStretch(1);
    return box;
}

#include "moc_InvoicePaper.cpp"
