#include "InspectorToggle.h"

#include "FocusedValues.h"
#include "SymbolIcon.h"

InspectorToggle::InspectorToggle(QObject *parent)
    : QAction(tr("Inspector"), parent)
{
    setObjectName(QStringLiteral("inspectorToggle"));
    setIcon(SymbolIcon::icon(QStringLiteral("sidebar.trailing")));
    setCheckable(true);
    setPriority(QAction::HighPriority);
    connect(this, &QAction::toggled, this, &InspectorToggle::updateToolTip);
    connect(this, &QAction::toggled, this, &InspectorToggle::republish);
    connect(this, &QAction::visibleChanged, this, &InspectorToggle::republish);
    updateToolTip();
}

void InspectorToggle::publishTo(QWidget *screen)
{
    m_screen = screen;
    republish();
}

void InspectorToggle::republish()
{
    if (!m_screen)
        return;
    FocusedValues *values = FocusedValues::of(m_screen);
    if (!isVisible()) {
        values->withdrawInspectorAction(this);
        return;
    }
    values->publishInspectorAction(this, InspectorCommandAction{isChecked(), [toggle = QPointer(this)] {
                                       if (toggle)
                                           toggle->toggle();
                                   }});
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

#include "moc_InspectorToggle.cpp"
