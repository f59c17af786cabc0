#include "InspectorToggle.h"

#include "SymbolIcon.h"

InspectorToggle::InspectorToggle(QObject *parent)
    : QAction(tr("Inspector"), parent)
{
    setObjectName(QStringLiteral("inspectorToggle"));
    setIcon(SymbolIcon::icon(QStringLiteral("sidebar.trailing")));
    setCheckable(true);
    setPriority(QAction::HighPriority);
    connect(this, &QAction::toggled, this, &InspectorToggle::updateToolTip);
    updateToolTip();
}

void InspectorToggle::setPresented(bool presented)
{
    setChecked(presented);
}

void InspectorToggle::setAvailable(bool available)
{
    setVisible(available);
}

void InspectorToggle::updateToolTip()
{
    setToolTip(isChecked() ? tr("Hide Inspector") : tr("Show Inspector"));
}
