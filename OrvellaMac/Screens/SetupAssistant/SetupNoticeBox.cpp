/*
 * Makes an Information-type MessageWidget with fixed padding, corner radius, icon size and
 * spacing, and centres the icon and action vertically; setSymbol(symbol, tint) sets the tint
 * first, then the symbol.
 */
#include "SetupNoticeBox.h"

#include <QLabel>

SetupNoticeBox::SetupNoticeBox(QWidget *parent) : MessageWidget(Type::Information, parent)
{
    Metrics metrics;
    metrics.padding = QMargins(14, 12, 14, 12);
    metrics.radius = 12;
    metrics.iconSize = 20;
    metrics.spacing = 12;
    metrics.iconAlignment = Qt::AlignVCenter;
    metrics.actionAlignment = Qt::AlignVCenter;
    setMetrics(metrics);
    iconLabel()->setObjectName(QStringLiteral("setupNoticeIcon"));
}

void SetupNoticeBox::setSymbol(const QString &symbol, const AdaptiveColor &tint)
{
    setTint(tint);
    setSymbol(symbol);
}

#include "moc_SetupNoticeBox.cpp"
