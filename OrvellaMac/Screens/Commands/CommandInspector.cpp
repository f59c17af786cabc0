#include "CommandInspector.h"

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

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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
    stack->addStretch();
    return widget;
}

QWidget *placeholderHeader()
{
    const DualColor blue = DualColor::from(Palette::accentBlue);
    auto *icon = new SymbolTile(SymbolTileSpec{QStringLiteral("terminal"), 32, blue, blue.withOpacity(0.15), {}});
    return new InspectorHeader(CommandInspector::tr("Command"), std::nullopt, false, icon);
}

QWidget *visibilityBlock(CommandDetailStore &store)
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
    palette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette));
    heading->setPalette(palette);
    stack->addWidget(heading);
    stack->addWidget(new CommandVisibilityPicker(store, CommandVisibilityPicker::Style::Segmented));
    return block;
}

} // namespace

CommandInspector::CommandInspector(const QString &siteHost, OpenUrl openURL, QWidget *parent)
    : QWidget(parent)
    , m_openURL(std::move(openURL))
{
    setObjectName(QStringLiteral("commandInspector"));
    auto *headerBox = new QWidget;
    m_header = new QVBoxLayout(headerBox);
    m_header->setContentsMargins(0, 0, 0, 0);

    auto *footer = new QWidget;
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setSpacing(8);
    m_openOnWeb = new QToolButton(footer);
    m_openOnWeb->setObjectName(QStringLiteral("openOnWebButton"));
    m_openOnWeb->setIcon(SymbolIcon::icon(QStringLiteral("safari")));
    m_openOnWeb->setAccessibleName(tr("Open on Web"));
    m_openOnWeb->setToolTip(Qt::convertFromPlainText(tr("Open on %1").arg(siteHost)));
    connect(m_openOnWeb, &QToolButton::clicked, this, [this] {
        if (m_webURL)
            m_openURL(*m_webURL);
    });
    footerRow->addWidget(m_openOnWeb);
    m_showDetails = new QPushButton(tr("Show Details"), footer);
    m_showDetails->setObjectName(QStringLiteral("showDetailsButton"));
    m_showDetails->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_showDetails, &QPushButton::clicked, this, [this] {
        if (m_openDetail)
            m_openDetail();
    });
    footerRow->addWidget(m_showDetails, 1);

    auto *contentBox = new QWidget;
    m_content = new QVBoxLayout(contentBox);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(18);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Data"), QStringLiteral("tray")), contentBox,
                                    skeleton());

    auto *pane = new InspectorPane(headerBox, footer, this);
    pane->addSection(m_loadState);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
}

void CommandInspector::showCommand(CommandDetailStore &store, std::optional<QUrl> webURL,
                                   std::function<void()> openDetail)
{
    m_webURL = std::move(webURL);
    m_openDetail = std::move(openDetail);
    m_openOnWeb->setVisible(m_webURL.has_value());
    if (m_store != &store) {
        disconnect(m_storeConnection);
        m_store = &store;
        m_loadState->followState(&store.resource());
        QPointer<CommandDetailStore> weak(&store);
        m_loadState->setRetry([weak]() -> QCoro::Task<> {
            if (weak)
                co_await weak->resource().loadCached();
        });
        m_storeConnection =
            connect(&store.resource(), &LoadableResourceBase::stateChanged, this, &CommandInspector::rebuild);
        rebuild();
    }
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
    if (!m_store || m_loadStartedFor == m_store)
        return;
    m_loadStartedFor = m_store;
    QPointer<CommandDetailStore> weak(m_store);
    startDetached([weak]() -> QCoro::Task<> {
        if (weak)
            co_await weak->resource().loadIfNeeded();
    });
}

void CommandInspector::rebuild()
{
    for (QLayout *layout : {static_cast<QLayout *>(m_header), static_cast<QLayout *>(m_content)}) {
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                widget->setParent(nullptr);
                widget->deleteLater();
            }
            delete item;
        }
    }
    const CommandDetail *command = m_store ? m_store->resource().state().value() : nullptr;
    if (!command) {
        m_header->addWidget(placeholderHeader());
        return;
    }
    auto *header = new QWidget;
    auto *stack = new QVBoxLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    stack->addWidget(new CommandHeader(*command, 120, true));
    stack->addWidget(visibilityBlock(*m_store));
    m_header->addWidget(header);

    m_content->addWidget(new InspectorSection(tr("Execution"), CommandDetailGrids::execution(*command)));
    m_content->addWidget(new InspectorSection(tr("Machine"), CommandDetailGrids::machine(*command)));
    if (const auto ipInfo = command->ipInfo()) {
        m_content->addWidget(new InspectorSection(
            tr("Location"), CommandDetailGrids::location(CommandLocation::fromIpInfo(*ipInfo))));
    }
    if (const auto metadata = command->metadata())
        m_content->addWidget(new InspectorSection(tr("Metadata"), CommandDetailGrids::metadata(*metadata)));
}

#include "moc_CommandInspector.cpp"
