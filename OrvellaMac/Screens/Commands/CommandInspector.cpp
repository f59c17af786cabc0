/*
 * Builds the inspector column for the selected command and keeps it in step with that command's
 * detail store. The constructor lays out a placeholder header, a footer with the web and detail
 * buttons, and a load-state view whose content box later holds the sections. showCommand swaps the
 * store, rewires the state connection and starts a load once per store while visible. Each state
 * change runs rebuild, which keeps the placeholder header until a value is loaded and then calls
 * showDetail, which makes the detail widgets the first time and afterwards only refills them.
 */
#include "CommandInspector.h"

#include "CommandDetailGrid.h"
#include "CommandDetailGrids.h"
#include "CommandHeader.h"
#include "CommandVisibilityPicker.h"

#include "Stores/Commands/CommandDetailStore.h"
#include "UI/BrandViews.h"
#include "UI/DetachedTask.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/LoadStateView.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Content the load-state view shows while loading: a fixed-font line shaped like a command and six
// value lines, so the placeholder has the shape of the loaded sections.
QWidget *skeleton()
{
    auto *widget = new QWidget;
    auto *stack = new QVBoxLayout(widget);
    stack->setSpacing(12);
    auto *command = new QLabel(QStringLiteral("git commit -m \"placeholder\""));
    command->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    stack->addWidget(command);
    for (int i = 0; i < 6; ++i)
        stack->addWidget(new QLabel(QStringLiteral("Placeholder · value")));
    // The skeleton's lines wrap like the values they stand for: hidden behind the loaded
    // sections it still sets how narrow the inspector's body can be.
    for (QLabel *line : widget->findChildren<QLabel *>())
        line->setWordWrap(true);
    // The stretch keeps the lines at the top when the body is taller than they are.
    stack->addStretch();
    return widget;
}

// Header shown while no command value is loaded: a generic title and a terminal tile built from
// the accent blue and the same colour at 15% opacity.
QWidget *placeholderHeader()
{
    const DualColor blue = DualColor::from(Palette::accentBlue);
    auto *icon = new SymbolTile(SymbolTileSpec{QStringLiteral("terminal"), 32, blue, blue.withOpacity(0.15), {}});
    return new InspectorHeader(CommandInspector::tr("Command"), std::nullopt, false, icon);
}

// Puts the picker under a bold, muted heading; with zero margins the block adds only its 6-pixel
// gap between the two.
QWidget *visibilityBlock(CommandVisibilityPicker *picker)
{
    auto *block = new QWidget;
    auto *stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto *heading = new QLabel(CommandInspector::tr("Visibility"));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    QPalette palette = heading->palette();
    // The muted colour is resolved against the label's own palette, not a fixed value.
    palette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette));
    heading->setPalette(palette);
    stack->addWidget(heading);
    stack->addWidget(picker);
    return block;
}

} // namespace

CommandInspector::CommandInspector(const QString &siteHost, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("commandInspector"));
    auto *headerBox = new QWidget;
    // Both headers are stacked in this layout; rebuild keeps exactly one of them visible once the
    // detail header exists.
    m_header = new QVBoxLayout(headerBox);
    m_header->setContentsMargins(0, 0, 0, 0);
    m_placeholderHeader = placeholderHeader();
    m_header->addWidget(m_placeholderHeader);

    auto *footer = new QWidget;
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setSpacing(8);
    m_openOnWeb = new QToolButton(footer);
    m_openOnWeb->setObjectName(QStringLiteral("openOnWebButton"));
    m_openOnWeb->setIcon(SymbolIcon::icon(QStringLiteral("safari")));
    m_openOnWeb->setAccessibleName(tr("Open on Web"));
    // Tooltips may be read as rich text, so the host is converted from plain text and shows
    // exactly as given.
    m_openOnWeb->setToolTip(Qt::convertFromPlainText(tr("Open on %1").arg(siteHost)));
    connect(m_openOnWeb, &QToolButton::clicked, this, [this] {
        // The button is hidden when there is no URL, but the check still keeps a click from
        // reading an empty optional.
        if (m_webURL)
            Q_EMIT openUrlRequested(*m_webURL);
    });
    footerRow->addWidget(m_openOnWeb);
    m_showDetails = new QPushButton(tr("Show Details"), footer);
    m_showDetails->setObjectName(QStringLiteral("showDetailsButton"));
    m_showDetails->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_showDetails, &QPushButton::clicked, this, [this] {
        // m_store is a QPointer, so the click does nothing before any command is shown or after
        // its store is destroyed.
        if (m_store)
            Q_EMIT showDetailsRequested(m_store->commandId());
    });
    footerRow->addWidget(m_showDetails, 1);

    auto *contentBox = new QWidget;
    m_content = new QVBoxLayout(contentBox);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(18);
    // The view gets the no-data empty state, the content box that makeDetailWidgets later fills
    // with sections, and the skeleton.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), contentBox,
                                    skeleton());

    auto *pane = new InspectorPane(headerBox, footer, this);
    // Only the load-state view is a section of the pane; the detail sections go inside its content
    // box, so they show only when it does.
    pane->addSection(m_loadState);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
}

void CommandInspector::showCommand(CommandDetailStore &store, std::optional<QUrl> webURL)
{
    // The link and button are updated on every call, even when the same store is handed in again.
    m_webURL = std::move(webURL);
    m_openOnWeb->setVisible(m_webURL.has_value());
    if (m_store != &store) {
        // Without this the previous store's state changes would keep rebuilding the inspector with
        // the new store's value.
        disconnect(m_storeConnection);
        m_store = &store;
        m_loadState->followState(&store.resource());
        QPointer<CommandDetailStore> weak(&store);
        // The retry holds a QPointer, so a retry after the store is gone does nothing.
        m_loadState->setRetry([weak]() -> QCoro::Task<> {
            if (weak)
                co_await weak->resource().loadCached();
        });
        m_storeConnection =
            connect(&store.resource(), &LoadableResourceBase::stateChanged, this, &CommandInspector::rebuild);
        // Rebuilding at once shows a value the store already holds, without waiting for a state
        // change.
        rebuild();
    }
    // While hidden no load starts; showEvent starts it when the inspector appears.
    if (isVisible())
        startLoad();
}

void CommandInspector::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startLoad();
}

void CommandInspector::startLoad()
{
    // Guarded per store: repeated showEvent calls or showing the same store again start no second
    // load, while a different store does.
    if (!m_store || m_loadStartedFor == m_store)
        return;
    m_loadStartedFor = m_store;
    QPointer<CommandDetailStore> weak(m_store);
    // Runs without being awaited; the weak pointer skips the load if the store is destroyed before
    // the task runs.
    startDetached([weak]() -> QCoro::Task<> {
        if (weak)
            co_await weak->resource().loadIfNeeded();
    });
}

void CommandInspector::rebuild()
{
    // value() is null until a command is loaded, so a missing store and a store without a value
    // both leave the placeholder.
    const CommandDetail *command = m_store ? m_store->resource().state().value() : nullptr;
    m_placeholderHeader->setVisible(!command);
    // Before the first loaded value the detail header does not exist yet, hence the null check.
    if (m_detailHeader)
        m_detailHeader->setVisible(command);
    if (command)
        showDetail();
}

void CommandInspector::showDetail()
{
    // Called only from rebuild after the value was checked, so the store and its value are both
    // present here.
    const CommandDetail &command = *m_store->resource().state().value();
    if (!m_detailHeader) {
        makeDetailWidgets();
    } else {
        m_commandHeader->setCommand(command);
        m_picker->setStore(*m_store);
    }
    // The grids are filled on every call, including the first, right after the widgets are made.
    CommandDetailGrids::fillExecution(*m_execution, command);
    CommandDetailGrids::fillMachine(*m_machine, command);
    const auto ipInfo = command.ipInfo();
    // Without an IP record the location grid keeps the previous command's values, but its section
    // is hidden.
    if (ipInfo)
        CommandDetailGrids::fillLocation(*m_location, CommandLocation::fromIpInfo(*ipInfo));
    m_locationSection->setVisible(ipInfo.has_value());
    const auto metadata = command.metadata();
    if (metadata)
        CommandDetailGrids::fillMetadata(*m_metadata, *metadata);
    m_metadataSection->setVisible(metadata.has_value());
}

void CommandInspector::makeDetailWidgets()
{
    // Made once; the CommandHeader is built with this first command, later ones reach it through
    // setCommand.
    const CommandDetail &command = *m_store->resource().state().value();
    m_detailHeader = new QWidget;
    auto *stack = new QVBoxLayout(m_detailHeader);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    // Capped at 120 and showing the start time, unlike the header on the detail page.
    m_commandHeader = new CommandHeader(command, 120, true);
    stack->addWidget(m_commandHeader);
    m_picker = new CommandVisibilityPicker(*m_store, CommandVisibilityPicker::Style::Segmented);
    stack->addWidget(visibilityBlock(m_picker));
    m_header->addWidget(m_detailHeader);

    // Each grid gets an object name so it can be found by name among the inspector's children.
    const auto grid = [](const char *name) {
        auto *made = new CommandDetailGrid;
        made->setObjectName(QLatin1StringView(name));
        return made;
    };
    m_execution = grid("executionGrid");
    m_machine = grid("machineGrid");
    m_location = grid("locationGrid");
    m_metadata = grid("metadataGrid");
    // Execution and machine sections stay visible for every command; only the location and
    // metadata sections are kept so showDetail can hide them.
    m_content->addWidget(new InspectorSection(tr("Execution"), m_execution));
    m_content->addWidget(new InspectorSection(tr("Machine"), m_machine));
    m_locationSection = new InspectorSection(tr("Location"), m_location);
    m_content->addWidget(m_locationSection);
    m_metadataSection = new InspectorSection(tr("Metadata"), m_metadata);
    m_content->addWidget(m_metadataSection);
    // Every row is made now, hidden until a command it applies to: a command of another kind
    // then only shows and hides rows.
    CommandDetailGrids::fillLocation(*m_location, CommandLocation());
    CommandDetailGrids::makeMetadataRows(*m_metadata);
}

#include "moc_CommandInspector.cpp"
