#pragma once

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Shell/AppWindows.h"
#include "App/Shell/MainWindow.h"
#include "App/Shell/MainWindowRoot.h"
#include "RecordingLinkLauncher.h"
#include "Services/AuthService.h"
#include "Services/AvatarImageSession.h"
#include "Services/MemoryKeychainBackend.h"

#include "AppTestDoubles.h"
#include "AuthEndpoints.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The whole application over the service double on a loopback port, signed out, with its main
// window open on the welcome screen; signIn() signs in as the double's demo account.
struct DoubleAppFixture
{
    DoubleAppFixture()
    {
        AuthEndpoints::registerOn(service);
        listening = service.listen(0);
        qputenv("ORVELLA_API_BASE_URL", service.baseUrl().toString().toUtf8());
        model = std::make_unique<MacAppModel>(AppPlatform{keychain, links, dock, defaults.defaults()}, routers.forModel());
        useReadyLocalSetup(model->localSetup());
        avatars = std::make_unique<AvatarImageSession>(cache.path());
        environment = std::make_unique<MacEnvironment>(*model, defaults.defaults(), *avatars);
        windows = std::make_unique<AppWindows>(*environment);
        windows->openMainWindow();
        main = qobject_cast<MainWindow *>(windows->mainWindow());
    }

    auto signIn()
    {
        return TestSupport::runTask(model->services().auth().signInWithPassword(
            QLatin1String(AuthEndpoints::demoEmail), QLatin1String(AuthEndpoints::demoPassword)));
    }

    // Signs in from the welcome screen and waits for the ready window; false when the service
    // did not start, the sign-in failed or the window never became ready.
    bool signInToReadyWindow()
    {
        const auto phaseIs = [this](MainWindowRoot::Phase phase) {
            return QTest::qWaitFor([this, phase] { return main->root()->phase() == phase; });
        };
        if (!listening || !main || !phaseIs(MainWindowRoot::Phase::signIn))
            return false;
        const auto result = signIn();
        return result.finished && !result.error && phaseIs(MainWindowRoot::Phase::ready);
    }

    // The shown top-level window of this object name, else none.
    static QWidget *shownWindow(const QString &name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible())
                return window;
        }
        return nullptr;
    }

    ServiceDouble service;
    bool listening = false;
    QTemporaryDir cache;
    TestDefaults defaults;
    MemoryKeychainBackend keychain;
    RecordingLinkLauncher links;
    RecordingDockBadge dock;
    TestRouters routers;
    std::unique_ptr<MacAppModel> model;
    std::unique_ptr<AvatarImageSession> avatars;
    std::unique_ptr<MacEnvironment> environment;
    std::unique_ptr<AppWindows> windows;
    MainWindow *main = nullptr;
};
