/*
 * The shared frame of the pages built from the account status's profile. The constructor lays out
 * the header, installs the Refresh action and wraps the content host in a LoadStateView. It then
 * listens for profileChanged. bindProfile, run by the derived constructor and on every
 * profileChanged, points the load view at the controller's current profile resource and connects
 * its signals to rebuildPage and updateSubtitle. It then builds at once, so a profile that is
 * already loaded appears without waiting for a signal.
 */
#include "AccountProfilePage.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/RefreshStatus.h"
#include "UI/ScreenHeader.h"
#include "UI/WhileAlive.h"

#include <QVBoxLayout>

AccountProfilePage::AccountProfilePage(MacEnvironment &environment, Options options, Refresh refresh,
                                       QWidget *skeleton, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_options(options)
{
    auto *layout = Layouts::column(this, 0);
    m_header = new ScreenHeader(QString(), this);
    layout->addWidget(m_header);
    AccountStatusController *status = &environment.model().accountStatus();
    // The default Refresh captures the controller by pointer, so refreshing needs only the
    // controller, not this page.
    if (!refresh)
        refresh = [status]() -> QCoro::Task<> { co_await status->refresh(); };
    m_header->setRefresh(new RefreshCommandModifier(this, std::move(refresh)));

    m_contentHost = new QWidget(this);
    m_contentLayout = Layouts::column(m_contentHost);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(QString(), QString()), m_contentHost, skeleton, this);
    layout->addWidget(m_loadState, 1);
    // Connected here but first run only when the derived constructor calls bindProfile, once
    // buildPage can work.
    connect(status, &AccountStatusController::profileChanged, this, &AccountProfilePage::bindProfile);
}

void AccountProfilePage::bindProfile()
{
    LoadableResource<ProfileSummary> &profile = m_environment.model().accountStatus().profile();
    // The resource is fetched from the controller on every bind, so a changed account gives the
    // new account's profile.
    m_loadState->setResource(&profile);
    if (m_options.retriesCachedLoad)
        m_loadState->retryWithCachedLoad();
    m_profileConnections.replace(
        {connect(&profile, &LoadableResourceBase::stateChanged, this, &AccountProfilePage::rebuildPage)});
    // The subtitle signals are added only when the subtitle shows refresh status.
    if (m_options.showsRefreshStatus) {
        m_profileConnections
            << connect(&profile, &LoadableResourceBase::isRefreshingChanged, this, &AccountProfilePage::updateSubtitle)
            << connect(&profile, &LoadableResourceBase::lastUpdatedChanged, this, &AccountProfilePage::updateSubtitle);
    }
    // Built now because a cached profile may already hold a value, and stateChanged then never
    // fires for it.
    rebuildPage();
    updateSubtitle();
    profileBound();
}

void AccountProfilePage::rebuildPage()
{
    // A profile with no loaded value yields no page, leaving the load view's states to show.
    PageSwap::replace(m_page, m_contentLayout, [this]() -> QWidget * {
        const ProfileSummary *profile = m_environment.model().accountStatus().profile().state().value();
        return profile ? buildPage(*profile) : nullptr;
    });
}

void AccountProfilePage::updateSubtitle()
{
    // Also reached directly from bindProfile, so the option is checked here as well as at
    // connection time.
    if (!m_options.showsRefreshStatus)
        return;
    const LoadableResource<ProfileSummary> &profile = m_environment.model().accountStatus().profile();
    m_header->setSubtitle(RefreshStatus::subtitle(std::nullopt, profile.lastUpdated(), profile.isRefreshing()));
}

void AccountProfilePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the page is shown it asks for the profile, without blocking the show event.
    startDetached(whileAlive(&m_environment.model().accountStatus(),
                             [](AccountStatusController &status) { return status.ensureProfile(); }));
}

#include "moc_AccountProfilePage.cpp"
