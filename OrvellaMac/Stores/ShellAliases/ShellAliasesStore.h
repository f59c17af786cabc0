#pragma once

#include "ShellAliasListItem.h"

#include "Stores/LoadableResource.h"
#include "Stores/StoreMutations.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// The signed-in user's synced shell aliases and functions for the aliases screen: the loaded
// window of at most 100, the ids whose disable runs and the last disable failure. The store
// registry owns it under "shellAliases".
class ShellAliasesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "shellAliases";
    // Every load asks for this one window: the newest aliases below this id, at most this many.
    static constexpr qint32 windowLastId = 536870912;
    static constexpr qint32 windowLimit = 100;

    using Aliases = LoadableResource<ShellAliasesList>;

    // `userId` is the signed-in user's id as the keychain held it when the store was made;
    // without one every load fails with "No user information available.".
    ShellAliasesStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~ShellAliasesStore() override;

    Aliases &aliases() { return *m_aliases; }
    const ShellAliasesList *loaded() const { return m_aliases->state().value(); }
    // The ids being disabled and the last disable failure.
    StoreMutations &disables() { return m_disables; }
    const StoreMutations &disables() const { return m_disables; }

    // Disables the loaded active aliases among `ids` one after another, skipping those already
    // being disabled; the first failure stops the run and lands in the disables' error. The list is
    // then reloaded once, also after a failure, and only then are the ids released. With no id
    // left nothing is sent or reloaded. Never throws.
    QCoro::Task<> disable(QList<qint64> ids);

private:
    QList<qint64> disableBatch(const QList<qint64> &ids) const;

    GraphQLClient &m_client;
    std::unique_ptr<Aliases> m_aliases;
    StoreMutations m_disables;
    std::stop_source m_stop;
};
