#pragma once

#include "UI/ScopedConnections.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

class AccountStatusController;
class LoadStateView;
class LoadableResourceBase;
class QVBoxLayout;
class QWidget;
struct ProfileSummary;

// The body of a Billing page built from the account status's profile: the profile's load states
// around the page, and the page built anew whenever the profile's state changes or the account
// changes. The screen places loadState() under its frame's header; the header, Refresh and the
// loads are the frame's. Lives as the screen's child.
class ProfilePageBody : public QObject
{
    Q_OBJECT

public:
    // The page for a loaded profile, made as a child of `host`.
    using Build = std::function<QWidget *(const ProfileSummary &profile, QWidget *host)>;
    // What "Retry" of a failed load asks for: the cached profile, or the service's.
    enum class Retry { cached, service };

    // `skeleton` shows while loading. Nothing is built before bind().
    ProfilePageBody(AccountStatusController &status, Build build, Retry retry, QWidget *skeleton, QWidget *screen);

    // Follows the current account's profile from now on; the screen calls it once it can build.
    void bind();
    // Builds the page again for the profile shown, for a change the page shows beside it.
    void rebuild();
    // Sets the empty state's texts again, after a change of language.
    void retranslateUi();
    LoadStateView *loadState() const { return m_loadState; }

    // The account status's profile at the moment it is asked for.
    static std::function<LoadableResourceBase *()> currentProfile(AccountStatusController &status);
    // The account status's refresh, and its profile's load unless it is loaded, as actions that
    // do nothing once the account status is gone.
    static std::function<QCoro::Task<>()> refreshAction(AccountStatusController &status);
    static std::function<QCoro::Task<>()> ensureProfileAction(AccountStatusController &status);

Q_SIGNALS:
    // The body follows the profile of the account signed in now and has built its page.
    void profileBound();

private:
    QPointer<AccountStatusController> m_status;
    Build m_build;
    Retry m_retry;
    LoadStateView *m_loadState;
    QWidget *m_contentHost;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_page;
    ScopedConnections m_profileConnections;
};
