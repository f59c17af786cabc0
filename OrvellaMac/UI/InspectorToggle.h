#pragma once

#include <QAction>

// The toolbar toggle that shows or hides a screen's inspector; hidden while no inspector is
// available. The screen keeps the visibility (its "<screen>.inspector" value) in sync with it.
class InspectorToggle : public QAction
{
    Q_OBJECT

public:
    explicit InspectorToggle(QObject *parent = nullptr);

    void setPresented(bool presented);
    void setAvailable(bool available);

private:
    void updateToolTip();
};
