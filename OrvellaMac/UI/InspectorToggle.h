#pragma once

#include <QAction>
#include <QPointer>

// The toolbar toggle that shows or hides a screen's inspector; hidden while no inspector is
// available, lit while the column is on screen. Where the column has no room beside the content its
// tooltip says that it opens over the content. The inspector's split view keeps it in sync.
class InspectorToggle : public QAction
{
    Q_OBJECT

public:
    explicit InspectorToggle(QObject *parent = nullptr);

    void setPresented(bool presented);
    void setAvailable(bool available);
    void setFitsBesideContent(bool fits);

    // Offers this toggle to the View menu of the window that holds `screen`, while the screen is
    // shown and the toggle available; the menu's inspector command then flips it.
    void publishTo(QWidget *screen);

protected:
    // A language change reaches the action through the widget that holds it.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void updateToolTip();
    void republish();

    QPointer<QWidget> m_screen;
    bool m_fitsBesideContent = true;
};
