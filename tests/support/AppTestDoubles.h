#pragma once

#include "Platform/DockBadge.h"
#include "App/Model/MacAppModel.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Navigation/WindowSystem.h"
#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>

// A GraphQL client whose answers wait until the test releases them, in the order they were
// asked for; the answer is made from the request, so a late answer still belongs to the
// account it was asked for.
class HeldGraphQLClient : public QObject, public GraphQLClient
{
    Q_OBJECT

public:
    std::function<QJsonObject(const OrvellaAPI::OperationRequest &)> answer;
    QList<OrvellaAPI::OperationRequest> requests;
    int released = 0;

    void releaseUpTo(int count)
    {
        released = std::max(released, count);
        Q_EMIT releasedChanged();
    }
    void releaseAll() { releaseUpTo(int(requests.size()) + 1000); }
    QStringList names() const
    {
        QStringList result;
        for (const auto &r : requests)
            result.append(r.name);
        return result;
    }

    QCoro::Task<> clearCache() override { co_return; }
    // A held answer ends as cancelled when its caller stops it or when this client goes first.
    QCoro::Task<QJsonObject> fetchData(OrvellaAPI::OperationRequest request, CachePolicy, std::stop_token stop) override
    {
        const int index = int(requests.size());
        requests.append(request);
        std::stop_callback wake(stop, [self = QPointer<HeldGraphQLClient>(this)] {
            if (self)
                QMetaObject::invokeMethod(self, [self] { if (self) Q_EMIT self->releasedChanged(); }, Qt::QueuedConnection);
        });
        while (released <= index) {
            throwIfCancelled(stop);
            co_await awaitSignal(this, &HeldGraphQLClient::releasedChanged);
        }
        throwIfCancelled(stop);
        co_return answer(request);
    }
    QCoro::Task<QJsonObject> performData(OrvellaAPI::OperationRequest request, std::stop_token stop) override
    {
        return fetchData(std::move(request), CachePolicy::NetworkOnly, std::move(stop));
    }

Q_SIGNALS:
    void releasedChanged();
};

class RecordingDockBadge : public DockBadge
{
public:
    void setCount(std::optional<qint64> count) override { counts.append(count); }
    QList<std::optional<qint64>> counts;
};

// Windows the test describes; the calls the navigator makes are recorded as text.
class RecordingWindowSystem : public WindowSystem
{
public:
    QList<WindowHandle> shown;
    QStringList calls;

    void unhideApplication() override { calls.append(QStringLiteral("unhide")); }
    void activateApplication() override { calls.append(QStringLiteral("activate")); }
    QList<WindowHandle> windows() const override { return shown; }
    void deminiaturize(int index) override { calls.append(QStringLiteral("deminiaturize %1").arg(index)); }
    void makeKeyAndOrderFront(int index) override { calls.append(QStringLiteral("front %1").arg(index)); }
    void openMainWindow() override { calls.append(QStringLiteral("open main")); }
    void openSessionWindow(const SessionRef &session) override { calls.append(QStringLiteral("open session ") + session.id); }
    void openSettings() override { calls.append(QStringLiteral("open settings")); }
};

// The routers main() owns and hands to the application model. A fixture declares them before its
// model, so that the model goes first.
struct TestRouters
{
    MacRouter main;
    SettingsRouter settings;

    AppRouters forModel() { return {main, settings, main}; }
};

class LocalSetupService;

// Points the application's local set-up at doubles that find a tool and a running daemon, and
// at an empty home, so that a test never looks at this machine's tool, settings or socket.
void useReadyLocalSetup(LocalSetupService &setup);
