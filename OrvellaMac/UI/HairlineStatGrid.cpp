#include "HairlineStatGrid.h"

#include "AlgorithmLayout.h"
#include "Palette.h"
#include "StretchingRowsLayout.h"
#include "SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class StatCell : public QWidget
{
public:
    StatCell(const HairlineStat &stat, double valueSize, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("hairlineStat"));
        setToolTip(stat.help.value_or(stat.label));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 18, 20, 18);
        layout->setSpacing(4);
        auto *labelLine = new QHBoxLayout;
        labelLine->setSpacing(6);
        if (stat.dot) {
            auto *dot = new QLabel(this);
            dot->setPixmap(SymbolIcon::dot(*stat.dot, 6));
            labelLine->addWidget(dot);
        }
        auto *label = new QLabel(stat.label, this);
        label->setForegroundRole(QPalette::PlaceholderText);
        labelLine->addWidget(label);
        labelLine->addStretch(1);
        layout->addLayout(labelLine);
        auto *value = new QLabel(stat.value, this);
        value->setObjectName(QStringLiteral("statValue"));
        value->setTextFormat(Qt::PlainText);
        QFont font = value->font();
        font.setPointSizeF(valueSize * 0.75);
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        layout->addWidget(value);
        layout->addStretch(1);
    }
};

} // namespace

HairlineStatGrid::HairlineStatGrid(const std::vector<HairlineStat> &stats, int maxColumns, double minimumCellWidth,
                                   double valueSize, QWidget *parent)
    : HairlineGround(0, parent)
{
    setObjectName(QStringLiteral("hairlineStatGrid"));
    auto *layout = new AlgorithmLayout(std::make_unique<StretchingRowsLayout>(maxColumns, minimumCellWidth, 1), this);
    for (const HairlineStat &stat : stats)
        layout->addWidget(new StatCell(stat, valueSize, this));
}

#include "moc_HairlineStatGrid.cpp"
