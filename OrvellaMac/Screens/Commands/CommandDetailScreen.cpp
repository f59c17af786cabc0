/*
 * Builds the detail page of one command. CommandDetailContent lays out a loaded command as a
 * header card followed by a two-column grid of Execution, Machine, Location and Metadata cards.
 * CommandDetailScreen puts a shared CommandDetailStore inside a ScreenFrame. Its header carries
 * the visibility picker and a share menu with a copy action, and a LoadStateView switches between
 * loading, not found and the content. When the resource's state changes, the content is rebuilt
 * and the header resynced. Changes in refreshing or in a visibility update only resync the header.
 * `host()` builds the page inside a StoreHost keyed by the command id.
 */
#include "CommandDetailScreen.h"

#include "CommandDetailGrids.h"
#include "CommandHeader.h"
#include "CommandLocationMap.h"
#include "CommandVisibilityPicker.h"

#include "Stores/Commands/CommandDetailStore.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardScroll.h"
#include "UI/DetachedTask.h"
#include "UI/KeyValueGrid.h"
#include "UI/LoadStateView.h"
#include "UI/LoadingPlaceholder.h"
#include "UI/ListScreenContext.h"
#include "UI/PageSwap.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"
#include "UI/StoreHost.h"
#include "UI/SharedVocabulary.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

DashboardCard *titledCard(const QString &title, QWidget *content)
{
    return new DashboardCard(DashboardCard::Header{title, std::nullopt, std::nullopt}, content);
}

} // namespace

CommandDetailContent::CommandDetailContent(const CommandDetail &command, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commandDetailContent"));
    auto *scroll = new DashboardScroll(1000, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // The header is built with a maximum height of 280 and without its own start time, because the
    // page subtitle already shows the start.
    scroll->addSection(new DashboardCard(std::nullopt, new CommandHeader(command, 280, false)));
    auto *grid = new QWidget;
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(16);
    // Execution goes in row 0, column 0 and Machine in row 0, column 1. Location and Metadata take
    // row 1, in the same columns.
    cells->addWidget(titledCard(tr("Execution"), CommandDetailGrids::execution(command)), 0, 0, Qt::AlignTop);
    cells->addWidget(titledCard(tr("Machine"), CommandDetailGrids::machine(command)), 0, 1, Qt::AlignTop);
    const auto ipInfo = command.ipInfo();
    // A command without IP information gets no Location card, and the cell at row 1, column 0
    // stays empty.
    if (ipInfo) {
        const CommandLocation location = CommandLocation::fromIpInfo(*ipInfo);
        auto *body = new QWidget;
        auto *stack = new QVBoxLayout(body);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(12);
        stack->addWidget(CommandDetailGrids::location(location));
        // The map is added only when the place has a coordinate.
        if (location.coordinate)
            stack->addWidget(new CommandLocationMap(*location.coordinate, location.placeSummary()));
        DashboardCard *card = titledCard(tr("Location"), body);
        card->setObjectName(QStringLiteral("locationCard"));
        cells->addWidget(card, 1, 0, Qt::AlignTop);
    }
    // Metadata keeps column 1 even when there is no Location card.
    if (const auto metadata = command.metadata()) {
        DashboardCard *card = titledCard(tr("Metadata"), CommandDetailGrids::metadata(*metadata));
        card->setObjectName(QStringLiteral("metadataCard"));
        cells->addWidget(card, 1, 1, Qt::AlignTop);
    }
    // Equal stretch gives the two columns the same width whatever their content.
    cells->setColumnStretch(0, 1);
    cells->setColumnStretch(1, 1);
    scroll->addSection(grid);
}

// `m_environment` is declared before `m_frame`, so it is already built when `m_frame` takes the
// address of its defaults.
CommandDetailScreen::CommandDetailScreen(CommandsEnvironment environment, std::shared_ptr<CommandDetailStore> store,
                                         QWidget *parent)
    : QWidget(parent)
    , m_environment(std::move(environment))
    , m_store(std::move(store))
    , m_frame(this, ListScreenContext{&m_environment.defaults, m_environment.resourceUsage, std::nullopt},
              QStringLiteral("commandDetail"), tr("Command"))
{
    ScreenHeader *header = m_frame.header();
    m_picker = new CommandVisibilityPicker(*m_store, CommandVisibilityPicker::Style::Toolbar);
    header->addToolWidget(m_picker);
    m_share = new ShareMenu(m_environment.opener, CommandsEnvironment::siteHost());
    m_share->setWebUrl(webURL());
    header->setShareMenu(m_share);
    m_copyCommand = new QAction(SharedVocabulary::copyCommand(), this);
    m_copyCommand->setObjectName(QStringLiteral("copyCommandAction"));
    connect(m_copyCommand, &QAction::triggered, this, &CommandDetailScreen::copyCommand);
    // Binding the frame to the resource lets the frame drive its own subtitle and refresh from the
    // store's loading.
    m_frame.bind(m_store->resource(), {.subtitle = ScreenFrame::Options::Subtitle::Screen});

    auto *contentBox = new QWidget;
    m_content = new QVBoxLayout(contentBox);
    m_content->setContentsMargins(0, 0, 0, 0);
    // The content box, which holds the rebuilt page, is what the load state shows once the command
    // has loaded.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("Command Not Found"), QStringLiteral("terminal"),
                                                             tr("This command doesn't exist or was deleted.")),
                                    contentBox, new LoadingPlaceholder, this);
    m_loadState->setResource(&m_store->resource());
    // The retry holds only a QPointer, so it neither keeps the store alive nor touches it after
    // the store is destroyed.
    QPointer<CommandDetailStore> weak(m_store.get());
    m_loadState->setRetry([weak]() -> QCoro::Task<> {
        if (weak)
            co_await weak->resource().loadCached();
    });

    m_frame.place(m_loadState, m_loadState);

    // The content is rebuilt before `sync()`, so the header and the page reflect the same loaded
    // command.
    connect(&m_store->resource(), &LoadableResourceBase::stateChanged, this, [this] {
        rebuildContent();
        sync();
    });
    connect(&m_store->resource(), &LoadableResourceBase::isRefreshingChanged, this, &CommandDetailScreen::sync);
    connect(m_store.get(), &CommandDetailStore::isUpdatingVisibilityChanged, this, &CommandDetailScreen::sync);
    // Handles the state the resource already has, since the signals above fire only on later
    // changes.
    rebuildContent();
    sync();
}

CommandDetailScreen::~CommandDetailScreen() = default;

StoreHostBase *CommandDetailScreen::host(CommandsEnvironment environment, qint64 commandId, QWidget *parent)
{
    // The client and the registry are taken before `environment` is moved into the screen
    // factory's capture.
    GraphQLClient *client = &environment.client;
    MacStoreRegistry &registry = environment.registry;
    return new StoreHost<CommandDetailStore>(
        registry, CommandDetailStore::registryKey(commandId),
        [client, commandId] { return new CommandDetailStore(*client, commandId); },
        [environment = std::move(environment)](std::shared_ptr<CommandDetailStore> store) {
            return new CommandDetailScreen(environment, std::move(store));
        },
        parent);
}

QLabel *CommandDetailScreen::titleLabel() const
{
    return m_frame.header()->titleLabel();
}

QLabel *CommandDetailScreen::subtitleLabel() const
{
    return m_frame.subtitleLabel();
}

std::optional<QUrl> CommandDetailScreen::webURL() const
{
    return m_environment.commandWebURL(m_store->commandId());
}

void CommandDetailScreen::copyCommand()
{
    // Does nothing until a command has loaded. The text goes straight to the system clipboard.
    if (const CommandDetail *command = m_store->resource().state().value())
        QGuiApplication::clipboard()->setText(command->command());
}

void CommandDetailScreen::sync()
{
    const CommandDetail *command = m_store->resource().state().value();
    ScreenHeader *header = m_frame.header();
    header->setTitle(command ? command->mainCommand() : tr("Command"));
    // "Updating…" replaces the start time while a visibility change or a refresh is in progress.
    if (m_store->isUpdatingVisibility() || m_store->resource().isRefreshing())
        header->setSubtitle(tr("Updating…"));
    else
        header->setSubtitle(command ? CommandHeader::startText(*command) : QString());
    // Copy Command is offered in the share menu only while a command is loaded.
    m_share->setExtraActions(command ? QList<QAction *>{m_copyCommand} : QList<QAction *>());
}

void CommandDetailScreen::rebuildContent()
{
    // The factory returns nullptr when no command is loaded, so no content page is made for that
    // state.
    PageSwap::replace(m_page, m_content, [this]() -> QWidget * {
        const CommandDetail *command = m_store->resource().state().value();
        return command ? new CommandDetailContent(*command) : nullptr;
    });
}

#include "moc_CommandDetailScreen.cpp"
