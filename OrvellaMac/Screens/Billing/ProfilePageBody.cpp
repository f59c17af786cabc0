/*
 * Keeps a Billing page in step with the account status's profile. bind points the load-state view
 * at the current profile resource and rewires its stateChanged to rebuild. rebuild swaps in a page
 * from the build function only while the profile holds a value. The static helpers hand out
 * callbacks that read the profile, or run refresh and ensureProfile only while the controller
 * exists.
 */
#include "ProfilePageBody.h"

#include "Stores/AccountStatus/AccountStatusController.h"
#include "UI/EmptyStateView.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/SharedVocabulary.h"
#include "UI/WhileAlive.h"

#include <QVBoxLayout>

ProfilePageBody::ProfilePageBody(AccountStatusController &status, Build build, Retry retry, QWidget *skeleton,
                                 QWidget *screen)
    : QObject(screen), m_status(&status), m_build(std::move(build)), m_retry(retry)
{
    m_contentHost = new QWidget(screen);
    m_contentLayout = Layouts::column(m_contentHost);
    // Starts with blank empty-state texts; retranslateUi fills them at once.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(QString(), QString()), m_contentHost, skeleton, screen);
    retranslateUi();
    // Each profileChanged binds again, so a new account's resource takes the old one's place.
    connect(&status, &AccountStatusController::profileChanged, this, &ProfilePageBody::bind);
}

void ProfilePageBody::bind()
{
    if (!m_status)
        return;
    LoadableResource<ProfileSummary> &profile = m_status->profile();
    m_loadState->setResource(&profile);
    if (m_retry == Retry::cached)
        m_loadState->retryWithCachedLoad();
    // Replacing the held connections drops the previous resource's link, so only the current
    // profile triggers rebuilds.
    m_profileConnections.replace(
        {connect(&profile, &LoadableResourceBase::stateChanged, this, &ProfilePageBody::rebuild)});
    rebuild();
    Q_EMIT profileBound();
}

void ProfilePageBody::rebuild()
{
    PageSwap::replace(m_page, m_contentLayout, [this]() -> QWidget * {
        const ProfileSummary *profile = m_status ? m_status->profile().state().value() : nullptr;
        // Without a loaded value nothing is built.
        return profile ? m_build(*profile, m_contentHost) : nullptr;
    });
}

void ProfilePageBody::retranslateUi()
{
    m_loadState->setEmptyPreset(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")));
}

std::function<LoadableResourceBase *()> ProfilePageBody::currentProfile(AccountStatusController &status)
{
    return [status = QPointer<AccountStatusController>(&status)]() -> LoadableResourceBase * {
        // The pointer is read on each call, so the function follows a profile replaced after it
        // was made and yields null once the controller is destroyed.
        return status ? &status->profile() : nullptr;
    };
}

std::function<QCoro::Task<>()> ProfilePageBody::refreshAction(AccountStatusController &status)
{
    return whileAlive(&status, [](AccountStatusController &alive) { return alive.refresh(); });
}

std::function<QCoro::Task<>()> ProfilePageBody::ensureProfileAction(AccountStatusController &status)
{
    return whileAlive(&status, [](AccountStatusController &alive) { return alive.ensureProfile(); });
}

#include "moc_ProfilePageBody.cpp"
