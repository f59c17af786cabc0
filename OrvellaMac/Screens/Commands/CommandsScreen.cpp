#include "CommandsScreen.h"

#include "CommandsView.h"

#include "Stores/Commands/CommandsStore.h"
#include "Stores/MacStoreRegistry.h"

#include <QVBoxLayout>

CommandsScreen::CommandsScreen(CommandsEnvironment environment, QWidget *parent)
    : QWidget(parent)
    , m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("commandsScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_environment.registry, &MacStoreRegistry::generationChanged, this, &CommandsScreen::rebuild);
    rebuild();
}

void CommandsScreen::rebuild()
{
    if (m_view) {
        m_view->setParent(nullptr);
        m_view->deleteLater();
    }
    GraphQLClient &client = m_environment.client;
    const std::optional<qint64> userId = m_environment.userId ? m_environment.userId() : std::nullopt;
    std::shared_ptr<CommandsStore> store = m_environment.registry.store<CommandsStore>(
        QString::fromLatin1(CommandsStore::registryKey), [&client, userId] { return new CommandsStore(client, userId); });
    m_view = new CommandsView(m_environment, std::move(store), this);
    layout()->addWidget(m_view);
}

#include "moc_CommandsScreen.cpp"
