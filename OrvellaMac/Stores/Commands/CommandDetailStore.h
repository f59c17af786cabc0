#pragma once

#include "CommandDetail.h"
#include "CommandsLoader.h"

#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// One command's detail and its share level on the service, and the change of that level. The
// store registry owns one per command under "command.<id>", shared by the detail page, the
// inspector, the visibility picker and the list's visibility action, so a change made in one
// place shows in all of them.
class CommandDetailStore : public QObject
{
    Q_OBJECT

public:
    using Resource = LoadableResource<CommandDetail>;

    // Which level a change is compared with before anything is sent.
    enum class LevelCheck {
        // The level shown, private included while nothing says otherwise (the picker's rule).
        Shown,
        // Only a level the store knows (a pending change, or the loaded command's level): a
        // command whose level is unknown is always sent the change.
        Known,
    };

    CommandDetailStore(GraphQLClient &client, qint64 commandId, QObject *parent = nullptr);
    ~CommandDetailStore() override;

    static QString registryKey(qint64 commandId);

    qint64 commandId() const { return m_commandId; }
    Resource &resource() const { return *m_resource; }

    // The pending level while a change is not yet confirmed by the loaded data, else the loaded
    // command's known level, else private.
    ShareLevel shareLevel() const;
    // The pending level, else the loaded command's known level.
    std::optional<ShareLevel> knownShareLevel() const;
    std::optional<ShareLevel> visibilityOverride() const { return m_visibilityOverride; }
    bool isUpdatingVisibility() const { return m_isUpdatingVisibility; }
    const std::optional<StoreError> &mutationError() const { return m_mutationError; }
    // Views clear the error once they have shown it.
    void setMutationError(std::optional<StoreError> error);

    // Shows the level at once, sends it, then reloads the detail. Nothing when the level equals
    // the one compared with, or while another change runs. A failure lands in mutationError
    // (not a cancellation). Never throws.
    QCoro::Task<> setVisibility(ShareLevel level, LevelCheck check = LevelCheck::Shown);

Q_SIGNALS:
    // Any change of the level shown: the pending level or the loaded data.
    void shareLevelChanged();
    void isUpdatingVisibilityChanged();
    void mutationErrorChanged();

private:
    void setVisibilityOverride(std::optional<ShareLevel> level);
    void setIsUpdatingVisibility(bool updating);

    qint64 m_commandId;
    CommandsLoader m_loader;
    std::unique_ptr<Resource> m_resource;
    std::optional<ShareLevel> m_visibilityOverride;
    bool m_isUpdatingVisibility = false;
    std::optional<StoreError> m_mutationError;
    std::stop_source m_stop;
};
