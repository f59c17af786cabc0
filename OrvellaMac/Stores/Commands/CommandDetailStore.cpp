/*
 * Holds one command's detail resource and changes its share level through a pending override.
 * setVisibility shows the requested level at once and sends it through the loader. It then keeps
 * the service's confirmed level as the override, reloads the detail, and drops the override only
 * once the loaded level matches it. Reads of the level go through knownShareLevel, which prefers
 * the override over loaded data. Resource state changes are re-emitted as shareLevelChanged.
 */
#include "CommandDetailStore.h"

#include "Core/PropertyChange.h"

#include <QPointer>

namespace {

QCoro::Task<std::optional<CommandDetail>> fetchDetail(CommandsLoader loader, qint64 commandId, FetchPolicy policy,
                                                      std::stop_token stop)
{
    auto fetch = loader.fetchCommand(commandId, policy, std::move(stop));
    co_return co_await std::move(fetch);
}

std::optional<ShareLevel> loadedShareLevel(const CommandDetailStore::Resource &resource)
{
    const CommandDetail *command = resource.state().value();
    return command ? CommandDetailValues::knownShareLevel(*command) : std::nullopt;
}

} // namespace

CommandDetailStore::CommandDetailStore(GraphQLClient &client, qint64 commandId, QObject *parent)
    : QObject(parent)
    , m_commandId(commandId)
    , m_loader(client)
{
    // The resource's fetch captures a copy of the loader and the id, not the store.
    m_resource = std::make_unique<Resource>(
        QStringLiteral("FetchCommandQuery.Data.Command"), nullptr,
        [loader = m_loader, commandId](FetchPolicy policy, std::stop_token stop) {
            return fetchDetail(loader, commandId, policy, std::move(stop));
        });
    // Any state change of the resource may change the loaded level, so it is forwarded as
    // shareLevelChanged.
    connect(m_resource.get(), &LoadableResourceBase::stateChanged, this, &CommandDetailStore::shareLevelChanged);
}

CommandDetailStore::~CommandDetailStore()
{
    // Requests a stop on the token handed to a running change and its refresh.
    m_stop.request_stop();
}

QString CommandDetailStore::registryKey(qint64 commandId)
{
    return QStringLiteral("command.") + QString::number(commandId);
}

std::optional<ShareLevel> CommandDetailStore::knownShareLevel() const
{
    if (m_visibilityOverride)
        return m_visibilityOverride;
    return loadedShareLevel(*m_resource);
}

ShareLevel CommandDetailStore::shareLevel() const
{
    return knownShareLevel().value_or(ShareLevel::private_);
}

void CommandDetailStore::setMutationError(std::optional<StoreError> error)
{
    assignProperty(this, m_mutationError, std::move(error), &CommandDetailStore::mutationErrorChanged);
}

void CommandDetailStore::setVisibilityOverride(std::optional<ShareLevel> level)
{
    assignProperty(this, m_visibilityOverride, level, &CommandDetailStore::shareLevelChanged);
}

void CommandDetailStore::setIsUpdatingVisibility(bool updating)
{
    assignProperty(this, m_isUpdatingVisibility, updating, &CommandDetailStore::isUpdatingVisibilityChanged);
}

QCoro::Task<> CommandDetailStore::setVisibility(ShareLevel level, LevelCheck check)
{
    const std::optional<ShareLevel> current = check == LevelCheck::Shown ? shareLevel() : knownShareLevel();
    // A second call while a change runs is ignored, not queued.
    if (current == level || m_isUpdatingVisibility)
        co_return;
    setVisibilityOverride(level);
    setIsUpdatingVisibility(true);

    // The guard detects the store being destroyed during an await; once it has been, no member is
    // touched.
    QPointer<CommandDetailStore> guard(this);
    std::exception_ptr failure;
    std::optional<ShareLevel> confirmed;
    try {
        auto change = m_loader.changeVisibility(m_commandId, level, m_stop.get_token());
        const auto metadata = co_await std::move(change);
        // An unknown level in the answer falls back to the level that was sent.
        confirmed = metadata.shareLevel().knownCase().value_or(level);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;

    if (failure) {
        setVisibilityOverride(std::nullopt);
        // A cancellation clears the override and the busy flag but sets no error.
        if (!isCancellationError(failure))
            setMutationError(StoreError::fromError(failure));
        setIsUpdatingVisibility(false);
        co_return;
    }

    setVisibilityOverride(confirmed);
    auto refresh = m_resource->refresh(m_stop.get_token());
    co_await std::move(refresh);
    if (!guard)
        co_return;
    // The override stays until the service's data shows the new level.
    if (loadedShareLevel(*m_resource) == m_visibilityOverride)
        setVisibilityOverride(std::nullopt);
    setIsUpdatingVisibility(false);
}

#include "moc_CommandDetailStore.cpp"
