#pragma once

#include <QTabWidget>

class SettingsRouter;

// The Settings window's content: one tab per offered pane, its selection bound to the
// Settings router in both directions. The panes' own forms are not part of this build yet;
// each tab holds an empty page named after its pane.
class SettingsRoot : public QTabWidget
{
    Q_OBJECT

public:
    explicit SettingsRoot(SettingsRouter &router, QWidget *parent = nullptr);

private:
    void showRouterPane();

    SettingsRouter &m_router;
};
