/*
 * Loads the admin console's feature flags and sends their changes. FeatureFlagsLoader turns each
 * call into one GraphQL query or mutation, and the store keeps two lists keyed by whether archived
 * flags are included. Drafts are saved through m_save, with reload as its follow-up step. Switch
 * and archive changes go through changeRow, which edits the shown row first and puts back the
 * passed-in row if the send fails. The closures copy the loader instead of capturing the store.
 */
#include "FeatureFlagsStore.h"

#include "API/Operations/AdminCreateFeatureFlag.h"
#include "API/Operations/AdminFetchFeatureFlags.h"
#include "API/Operations/AdminSetFeatureFlagArchived.h"
#include "API/Operations/AdminUpdateFeatureFlag.h"
#include "Services/GraphQLClient.h"

#include <QPointer>

#include <algorithm>

QCoro::Task<std::vector<FeatureFlagItem>> FeatureFlagsLoader::fetchFlags(bool includeArchived, FetchPolicy policy,
                                                                         std::stop_token stop) const
{
    OrvellaAPI::AdminFetchFeatureFlagsQuery query;
    query.includeArchived = includeArchived;
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    std::vector<FeatureFlagItem> flags;
    // The braces fill FeatureFlagItem's fields by position, so they must follow the struct's field
    // order; the rows keep the answer's order.
    for (const auto &flag : data.featureFlags()) {
        flags.push_back(FeatureFlagItem{flag.id(), flag.key(), flag.enabled(), flag.isGlobal(), flag.scope(),
                                        flag.archived(), flag.description(), flag.updatedAt()});
    }
    co_return flags;
}

QCoro::Task<> FeatureFlagsLoader::create(OrvellaAPI::CreateFeatureFlagInput input, std::stop_token stop) const
{
    OrvellaAPI::AdminCreateFeatureFlagMutation mutation;
    mutation.input = std::move(input);
    co_await m_client->perform(mutation, stop);
}

QCoro::Task<> FeatureFlagsLoader::update(qint64 id, OrvellaAPI::UpdateFeatureFlagInput input,
                                         std::stop_token stop) const
{
    OrvellaAPI::AdminUpdateFeatureFlagMutation mutation;
    // int32OrThrow throws before the mutation is performed when the id does not fit 32 bits, so
    // nothing is sent.
    mutation.id = int32OrThrow(id);
    mutation.input = std::move(input);
    co_await m_client->perform(mutation, stop);
}

QCoro::Task<> FeatureFlagsLoader::setEnabled(qint64 id, bool enabled, std::stop_token stop) const
{
    OrvellaAPI::AdminUpdateFeatureFlagMutation mutation;
    mutation.id = int32OrThrow(id);
    mutation.input = OrvellaAPI::featureFlagEnabledInput(enabled);
    co_await m_client->perform(mutation, stop);
}

QCoro::Task<> FeatureFlagsLoader::setArchived(qint64 id, bool archived, std::stop_token stop) const
{
    OrvellaAPI::AdminSetFeatureFlagArchivedMutation mutation;
    mutation.id = int32OrThrow(id);
    mutation.archived = archived;
    co_await m_client->perform(mutation, stop);
}

FeatureFlagsStore::FeatureFlagsStore(GraphQLClient &client, QObject *parent) : QObject(parent), m_loader(client)
{
    const FeatureFlagsLoader loader = m_loader;
    // The keyed lists start on key false, the list without archived flags; for each key the
    // factory builds a resource that treats an empty flag vector as empty.
    m_lists = std::make_unique<Lists>(
        false,
        [loader](const bool &includeArchived) {
            return std::make_unique<LoadableResource<Flags>>(
                QStringLiteral("FeatureFlags"), [](const Flags &flags) { return flags.empty(); },
                [loader, includeArchived](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<Flags>> {
                    co_return co_await loader.fetchFlags(includeArchived, policy, stop);
                });
        },
        this);
    connect(&m_save, &StoreSave::errorChanged, this, &FeatureFlagsStore::saveErrorChanged);
    connect(&m_save, &StoreSave::isSavingChanged, this, &FeatureFlagsStore::isSavingChanged);
}

FeatureFlagsStore::~FeatureFlagsStore()
{
    // Signals the token that save and changeRow pass to their sends, so sends still running can
    // stop when the store is destroyed.
    m_stop.request_stop();
}

void FeatureFlagsStore::setSaveError(const std::optional<StoreError> &error)
{
    m_save.setError(error);
}

QCoro::Task<> FeatureFlagsStore::refresh()
{
    co_await currentList().refresh();
}

QCoro::Task<> FeatureFlagsStore::reload()
{
    LoadableResource<Flags> &current = currentList();
    LoadableResource<Flags> &other = m_lists->resource(!m_lists->key());
    // A list that holds no value is not fetched here; only the current one is refreshed.
    if (!other.hasValue()) {
        co_await current.refresh();
        co_return;
    }
    // Both start before either is awaited, so they run side by side.
    QCoro::Task<> currentRefresh = current.refresh();
    QCoro::Task<> otherRefresh = other.refresh();
    co_await currentRefresh;
    co_await otherRefresh;
}

QCoro::Task<bool> FeatureFlagsStore::save(FeatureFlagDraft draft)
{
    // An invalid draft returns false before m_save runs, so isSaving and saveError stay as they
    // were.
    if (!draft.canSave())
        co_return false;
    // The send captures copies of the loader and the draft, so it needs neither the store nor the
    // caller.
    const FeatureFlagsLoader loader = m_loader;
    // Held as a StoreSave::Send, not as its lambda: g++ warns of a frame field of a lambda's type.
    StoreSave::Send send = [loader, draft](std::stop_token stop) -> QCoro::Task<> {
        const OrvellaAPI::FeatureFlagDraft values = draft.apiDraft();
        if (draft.id) {
            OrvellaAPI::UpdateFeatureFlagInput input = *OrvellaAPI::updateFeatureFlagInput(values);
            co_await loader.update(*draft.id, std::move(input), stop);
        } else {
            OrvellaAPI::CreateFeatureFlagInput input = *OrvellaAPI::createFeatureFlagInput(values);
            co_await loader.create(std::move(input), stop);
        }
    };
    // m_save.run gets the send, the store's stop token and reload as its follow-up step; its
    // result is this save's answer.
    QCoro::Task<bool> saving = m_save.run(std::move(send), m_stop.get_token(), [this] { return reload(); });
    co_return co_await std::move(saving);
}

QCoro::Task<> FeatureFlagsStore::setEnabled(FeatureFlagItem item, bool enabled)
{
    QCoro::Task<> changing = changeRow(
        item, [enabled](FeatureFlagItem &row) { row.enabled = enabled; },
        [id = item.id, enabled](const FeatureFlagsLoader &loader, std::stop_token stop) {
            return loader.setEnabled(id, enabled, std::move(stop));
        });
    co_await std::move(changing);
}

QCoro::Task<> FeatureFlagsStore::setArchived(FeatureFlagItem item, bool archived)
{
    QCoro::Task<> changing = changeRow(
        item, [archived](FeatureFlagItem &row) { row.archived = archived; },
        [id = item.id, archived](const FeatureFlagsLoader &loader, std::stop_token stop) {
            return loader.setArchived(id, archived, std::move(stop));
        });
    co_await std::move(changing);
}

QCoro::Task<> FeatureFlagsStore::changeRow(FeatureFlagItem item, std::function<void(FeatureFlagItem &)> edit,
                                           Change send)
{
    // StoreMutations answers with an empty batch for an id whose change still runs; then the row
    // is neither edited nor sent, and this task ends at once.
    const QList<qint64> batch = m_changes.begin({item.id});
    if (batch.isEmpty())
        co_return;
    // The store may be destroyed while the send is awaited; the guard tells, and then nothing of
    // the store is touched.
    QPointer<FeatureFlagsStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    const FeatureFlagsLoader loader = m_loader;
    updateRow(item.id, edit);
    std::exception_ptr failure;
    // The failure is caught, not propagated, so the row can be put back and the batch released
    // below.
    try {
        QCoro::Task<> sending = send(loader, stop);
        co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        replaceRow(item.id, item);
        // A cancellation, such as the destructor's stop, puts the row back but leaves no error in
        // changes().
        if (!isCancellationError(failure))
            m_changes.setError(StoreError::fromError(failure));
    } else {
        // On success both loaded lists are asked again, so the row takes the service's values.
        co_await reload();
        if (!self)
            co_return;
    }
    // Releases the ids so later changes of this flag can run; this is not reached once the store
    // is gone.
    m_changes.finish(batch);
}

void FeatureFlagsStore::updateRow(qint64 id, const std::function<void(FeatureFlagItem &)> &change)
{
    LoadableResource<Flags> &list = currentList();
    const Flags *shown = list.state().value();
    if (!shown)
        return;
    // Edits a copy of the shown rows; the copy becomes the new state, empty or loaded according to
    // its size.
    Flags flags = *shown;
    const auto row = std::find_if(flags.begin(), flags.end(), [id](const FeatureFlagItem &flag) { return flag.id == id; });
    if (row != flags.end())
        change(*row);
    // Written again even without a match, so the views redraw from the store.
    list.setState(flags.empty() ? PageState<Flags>::empty() : PageState<Flags>::loaded(std::move(flags)));
}

void FeatureFlagsStore::replaceRow(qint64 id, const FeatureFlagItem &item)
{
    updateRow(id, [&item](FeatureFlagItem &row) { row = item; });
}

#include "moc_FeatureFlagsStore.cpp"
