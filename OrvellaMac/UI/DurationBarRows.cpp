/*
 * Builds one row per item in a column with 10 px spacing. Each row holds a fixed-width label
 * elided in the middle, a share bar that takes all spare width, and a right-aligned, dimmed value
 * text.
 */
#include "DurationBarRows.h"

#include "UI/Charts/SmallCharts.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DurationBarRows::DurationBarRows(const std::vector<DurationBarItem> &items, int labelWidth, int barHeight,
                                 const QColor &color, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("durationBarRows"));
    auto *rows = Layouts::column(this, 10);
    for (const DurationBarItem &item : items) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("durationBarRow"));
        // When no help text is given, the tooltip falls back to the label, so a label elided below
        // can still be read in full.
        row->setToolTip(plainToolTip(item.help.value_or(item.label)));
        auto *layout = Layouts::row(row, 12);
        auto *label = Labels::plain(QString(), row);
        label->setFixedWidth(labelWidth);
        // Eliding to labelWidth makes every row's bar start at the same x. A long name keeps its
        // start and end and loses its middle.
        label->setText(label->fontMetrics().elidedText(item.label, Qt::ElideMiddle, labelWidth));
        layout->addWidget(label);
        // Stretch factor 1 gives the bar all the spare width, since the label is fixed and the
        // value only has a 64 px minimum.
        layout->addWidget(new ShareBar(item.fraction, DualColor::fixed(color), barHeight, row), 1);
        auto *value = Labels::plain(item.valueText, row);
        value->setMinimumWidth(64);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(value);
        rows->addWidget(row);
    }
}

#include "moc_DurationBarRows.cpp"
