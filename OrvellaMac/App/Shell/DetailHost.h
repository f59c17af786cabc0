#pragma once

#include "App/Shell/Hosts/DetailScreens.h"

#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacSidebarItem.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class MacRouter;
class QPushButton;
class QStackedWidget;

// The detail column of the main window: the root screen of the selected sidebar item with the
// routes pushed for that item above it, all read from the router, which keeps one path per
// item. Root screens are built once and kept while other items are shown, so each keeps its
// scroll position and selection; a route's screen is built when it comes to the top. Going
// back writes the shortened path through the router. Owned by the split view.
class DetailHost : public QWidget
{
    Q_OBJECT

public:
    DetailHost(MacEnvironment &environment, std::function<MacNavigator()> navigator, SceneStorage storage,
               QWidget *parent = nullptr);

    // The sRGB colour behind the detail column for a dark or light appearance.
    static QColor appBackground(bool dark);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void rebuild();
    void goBack();
    void applyBackground();
    QWidget *rootScreen(MacSidebarItem item);

    MacRouter &m_router;
    DetailScreens::Context m_context;
    const ScreenRegistrations m_screens = DetailScreens::registrations();
    MacSidebarItem m_item = MacSidebarItem::overview;
    QPushButton *m_back;
    QStackedWidget *m_stack;
    QHash<MacSidebarItem, QPointer<QWidget>> m_roots;
    std::optional<MacRoute> m_shownRoute;
    QPointer<QWidget> m_routeScreen;
};
