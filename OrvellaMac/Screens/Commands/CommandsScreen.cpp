#include "CommandsScreen.h"

#include "CommandsView.h"

#include "Stores/Commands/CommandsStore.h"

namespace {

// The view holds its store as shared (its tasks keep only a weak reference), so the host hands
// it the registry's pointer rather than the store alone.
StoreHostBase::Build build(CommandsScreen *host, CommandsEnvironment environment, std::optional<SceneStorage> scene)
{
    return [host, environment = std::move(environment),
            scene = std::move(scene)](std::shared_ptr<void> &keepAlive) -> QWidget * {
        GraphQLClient *client = &environment.client;
        // The user id is read when the registry makes the store for the account.
        const std::optional<qint64> userId = environment.userId ? environment.userId() : std::nullopt;
        std::shared_ptr<CommandsStore> store = environment.registry.store<CommandsStore>(
            QString::fromLatin1(CommandsStore::registryKey), [client, userId] { return new CommandsStore(*client, userId); });
        keepAlive = store;
        auto *view = new CommandsView(environment, std::move(store), scene);
        // Each view the host builds (again for a new language) passes its requests on through the host.
        QObject::connect(view, &CommandsView::setUpThisMacRequested, host, [host] { Q_EMIT host->setUpThisMacRequested(); });
        QObject::connect(view, &CommandsView::openDocsRequested, host, [host] { Q_EMIT host->openDocsRequested(); });
        return view;
    };
}

} // namespace

CommandsScreen::CommandsScreen(CommandsEnvironment environment, std::optional<SceneStorage> scene, QWidget *parent)
    : StoreHostBase(environment.registry, build(this, environment, std::move(scene)), parent)
{
    setObjectName(QStringLiteral("commandsScreen"));
}

CommandsView *CommandsScreen::view() const
{
    return qobject_cast<CommandsView *>(content());
}

#include "moc_CommandsScreen.cpp"
