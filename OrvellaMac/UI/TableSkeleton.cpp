/*
 * Builds a loading placeholder by stacking rowCount copies of one row shape, each followed by a
 * horizontal divider line. Every row shows a leading mark, then the leading labels, a stretching
 * gap, and the trailing labels.
 */
#include "TableSkeleton.h"

#include "Labels.h"
#include "Layouts.h"
#include "SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *leadingMark(const QString &symbol, QWidget *row)
{
    if (symbol.isEmpty()) {
        auto *dot = new QLabel(QStringLiteral("●"), row);
        dot->setFixedSize(14, 14);
        return dot;
    }
    auto *mark = new QLabel(row);
    // The symbol's pixmap is as tall as a line of the row's text, and it is drawn in the text
    // colour.
    const int size = row->fontMetrics().height();
    mark->setPixmap(SymbolIcon::pixmap(symbol, size, row->palette().color(QPalette::Text), row->devicePixelRatioF()));
    return mark;
}

QWidget *skeletonRow(const TableSkeletonRow &shape, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = Layouts::row(row, 16, QMargins(16, 6, 16, 6));
    line->addWidget(leadingMark(shape.symbol, row));
    for (qsizetype i = 0; i < shape.leading.size(); ++i) {
        QLabel *text = Labels::plain(shape.leading.at(i), row);
        // Only the first leading text can be given a fixed width. A firstWidth of 0 lets it take
        // its own width.
        if (i == 0 && shape.firstWidth > 0)
            text->setFixedWidth(shape.firstWidth);
        line->addWidget(text);
    }
    // The stretch pushes the trailing texts to the row's right edge.
    line->addStretch(1);
    for (const QString &text : shape.trailing)
        line->addWidget(Labels::plain(text, row));
    return row;
}

} // namespace

TableSkeleton::TableSkeleton(const TableSkeletonRow &row, QWidget *parent) : QWidget(parent)
{
    auto *rows = Layouts::column(this, 0);
    for (int i = 0; i < rowCount; ++i) {
        rows->addWidget(skeletonRow(row, this));
        auto *divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        rows->addWidget(divider);
    }
    // When the widget is taller than its rows, the stretch keeps the rows at the top.
    rows->addStretch(1);
}

#include "moc_TableSkeleton.cpp"
