/*
 * Builds a main window with its root widget, scene storage keyed by the window's identifier, the
 * focused values the menus read, the menu bar and the sign-out confirmation.
 */
#include "MainWindow.h"

#include "AppMenuBar.h"
#include "FocusedCommandActions.h"
#include "MacAppModel.h"
#include "MacEnvironment.h"
#include "MainWindowRoot.h"
#include "SignOutConfirmation.h"

#include <QMenuBar>

MainWindow::MainWindow(MacEnvironment &environment, QString identifier, WindowSystem &windows, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(identifier);
    // Closing deletes the window, and with it the menu bar object and the confirmation, which are
    // its children.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Orvella"));
    resize(1240, 820);
    MacAppModel &model = environment.model();
    // The lambda captures references, so the model and the window system must outlive the root.
    auto navigator = [&model, &windows] { return MacNavigator(model.router(), model.settingsRouter(), windows); };
    m_root = new MainWindowRoot(environment, SceneStorage(environment.defaults(), identifier), navigator);
    setCentralWidget(m_root);
    m_focusedValues = new MenuFocusedValues(this);
    m_menus = new AppMenuBar(model, windows, menuBar(), {}, this);
    m_signOut = new SignOutConfirmation(model, this);
}
