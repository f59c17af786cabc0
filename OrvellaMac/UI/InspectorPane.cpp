/*
 * Builds the inspector column. The pane has an inset header and a hairline, then a scrolling body
 * of sections. An optional footer sits at the right below a second hairline, and the whole pane is
 * kept within the inspector width range. The file also builds what goes inside it: a header of
 * titles with an optional icon and metrics, a titled section, and an evenly shared row of metrics.
 * addSection and insertSection keep the body's trailing stretch last, so sections gather at the
 * top.
 */
#include "InspectorPane.h"

#include "Badges.h"
#include "HairlineGround.h"
#include "Labels.h"
#include "Layouts.h"
#include "Palette.h"
#include "PlainScrollArea.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QWidget *divider(QWidget *parent)
{
    return new HairlineDivider(parent);
}

} // namespace

void InspectorWidth::apply(QWidget *column)
{
    // This is applied to the pane itself, so the split view cannot size the column outside this
    // range.
    column->setMinimumWidth(kMinimum);
    column->setMaximumWidth(kMaximum);
}

InspectorMetrics::InspectorMetrics(const std::vector<InspectorMetric> &metrics, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("inspectorMetrics"));
    auto *row = Layouts::row(this, 8);
    for (const InspectorMetric &metric : metrics) {
        auto *cell = new QVBoxLayout;
        cell->setSpacing(1);
        // Each metric is a 13-point semibold value over a placeholder-coloured label, in its own
        // column.
        auto *value = Labels::plain(metric.value, this);
        QFont font = value->font();
        font.setPointSizeF(13);
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        auto *label = new QLabel(metric.label, this);
        label->setForegroundRole(QPalette::PlaceholderText);
        cell->addWidget(value);
        cell->addWidget(label);
        // Stretch 1 on every metric shares the row width evenly among them.
        row->addLayout(cell, 1);
    }
}

InspectorHeader::InspectorHeader(const QString &title, const std::optional<QString> &subtitle, bool monospacedSubtitle,
                                 QWidget *icon, QWidget *metrics, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("inspectorHeader"));
    auto *layout = Layouts::column(this, 12);
    if (icon)
        layout->addWidget(icon, 0, Qt::AlignLeft);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    m_title = Labels::titled(Labels::selectable(Labels::clamped(title, 3, this, QStringLiteral("inspectorTitle"))));
    titles->addWidget(m_title);
    if (subtitle) {
        m_subtitle = Labels::secondary(Labels::selectable(Labels::clamped(*subtitle, 2, this, QStringLiteral("inspectorSubtitle"))));
        // monospacedSubtitle has an effect only when a subtitle is given.
        if (monospacedSubtitle)
            Labels::monospaced(m_subtitle);
        titles->addWidget(m_subtitle);
    }
    layout->addLayout(titles);
    if (metrics)
        layout->addWidget(metrics);
}

InspectorSection::InspectorSection(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("inspectorSection"));
    auto *layout = Layouts::column(this, 8);
    // Muted in the appearance it is shown in, also after a switch between light and dark.
    auto *heading = Labels::tinted(Labels::plain(title, this), DualColor::from(Palette::mutedText));
    heading->setObjectName(QStringLiteral("inspectorSectionTitle"));
    QFont font = heading->font();
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    layout->addWidget(heading);
    layout->addWidget(content);
}

InspectorPane::InspectorPane(QWidget *header, QWidget *footer, QWidget *parent)
    : QWidget(parent)
    , m_hasFooter(footer != nullptr)
{
    setObjectName(QStringLiteral("inspectorPane"));
    InspectorWidth::apply(this);
    auto *layout = Layouts::column(this, 0);
    auto *headerInset = new QWidget(this);
    auto *headerLayout = Layouts::column(headerInset, -1, QMargins(18, 18, 18, 14));
    headerLayout->addWidget(header);
    layout->addWidget(headerInset);
    layout->addWidget(divider(this));

    m_body = plainScrollArea(this);
    m_body->setObjectName(QStringLiteral("inspectorBody"));
    auto *content = new QWidget;
    // The trailing stretch keeps sections at the top of the body when they are shorter than the
    // viewport.
    m_sections = Layouts::column(content, 18, QMargins(18, 14, 18, 14));
    m_sections->addStretch(1);
    m_body->setWidget(content);
    layout->addWidget(m_body, 1);

    if (footer) {
        layout->addWidget(divider(this));
        auto *footerInset = new QWidget(this);
        footerInset->setObjectName(QStringLiteral("inspectorFooter"));
        auto *footerLayout = Layouts::row(footerInset, -1, QMargins(14, 12, 14, 12));
        // The stretch before the footer pushes it to the right edge.
        footerLayout->addStretch(1);
        footerLayout->addWidget(footer);
        layout->addWidget(footerInset);
    }
}

void InspectorPane::addSection(QWidget *section)
{
    // Inserting before the last item, the stretch, keeps the stretch below every section. With two
    // sections and the stretch, count is 3, so the new section goes to index 2.
    m_sections->insertWidget(m_sections->count() - 1, section);
}

void InspectorPane::insertSection(int index, QWidget *section)
{
    // The index is capped at the stretch's position, so a too-large index places the section last,
    // as addSection does.
    m_sections->insertWidget(std::min(index, m_sections->count() - 1), section);
}

QSize InspectorPane::sizeHint() const
{
    // The width is always the ideal inspector width whatever the content, while the height comes
    // from the layout.
    return QSize(InspectorWidth::kIdeal, QWidget::sizeHint().height());
}

#include "moc_InspectorPane.cpp"
