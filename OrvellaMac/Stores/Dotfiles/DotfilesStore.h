#pragma once

#include "DotfileOutlineRow.h"

#include "Stores/LoadableResource.h"

#include <QObject>

#include <memory>
#include <optional>

class GraphQLClient;

// The signed-in user's synced dotfiles as an outline of apps and their files, for the dotfiles
// screen. Read-only. The store registry owns it under "dotfiles".
class DotfilesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "dotfiles";

    using Outline = LoadableResource<DotfilesOutline>;

    // `userId` is the signed-in user's id as the keychain held it when the store was made;
    // without one every load fails with "No user information available." and sends nothing.
    DotfilesStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~DotfilesStore() override;

    Outline &outline() { return *m_outline; }
    const DotfilesOutline *loaded() const { return m_outline->state().value(); }

private:
    std::unique_ptr<Outline> m_outline;
};
