#pragma once

#include "MacSidebarItem.h"

#include <QWidget>

class MacRouter;
class QLabel;
class QPushButton;

// The detail column of the main window: the root screen of the selected sidebar item with the
// routes pushed for that item above it, all read from the router, which keeps one path per
// item. Going back writes the shortened path through the router. Feature screens that have
// not landed yet show a titled placeholder. Owned by the split view.
class DetailHost : public QWidget
{
    Q_OBJECT

public:
    explicit DetailHost(MacRouter &router, QWidget *parent = nullptr);

    // The sRGB colour behind the detail column for a dark or light appearance.
    static QColor appBackground(bool dark);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void goBack();
    void applyBackground();

    MacRouter &m_router;
    MacSidebarItem m_item = MacSidebarItem::overview;
    QPushButton *m_back;
    QLabel *m_title;
    QLabel *m_screen;
};
