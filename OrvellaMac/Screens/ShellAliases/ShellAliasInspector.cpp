/*
 * Builds the inspector pane for one alias row held by value in m_row. The header shows a symbol
 * tile, the monospaced name and two badges; the sections show the expansion as bash code, an
 * optional description and a key/value grid of status, host, location, country, CLI version and
 * dates. The footer holds a copy button and, for active rows only, a red "Disable Alias…" button
 * that emits disableRequested. buildHeader and buildDetails read m_row, so they are only called
 * after the member initializer has set it.
 */
#include "ShellAliasInspector.h"

#include "Core/Formatters.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CodeBlock.h"
#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/StatusBadge.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The tint pair shared by the header's symbol tile and the type badge.
const DualColor teal = DualColor::rgb(0x5AC8FA, 1, 0x30B0C7, 1);

// Created and Updated both go through this, so the two rows use the same format.
QString dateText(const QDateTime &date)
{
    return formatDateSkeleton(date, "yMMMdjmm");
}

} // namespace

ShellAliasInspector::ShellAliasInspector(const ShellAliasListItem &row, bool isDisabling, QWidget *parent)
    : QWidget(parent), m_row(row)
{
    setObjectName(QStringLiteral("shellAliasInspector"));
    auto *footer = new QWidget;
    auto *footerLayout = Layouts::row(footer);
    // The definition is computed once and captured by value, so the copy action does not depend on
    // the row outliving the button.
    const QString definition = row.definition();
    m_copyDefinition = new CopyButton(tr("Copy Definition"), [definition] { copyStringToPasteboard(definition); });
    m_copyDefinition->setObjectName(QStringLiteral("copyDefinitionButton"));
    footerLayout->addWidget(m_copyDefinition);
    footerLayout->addStretch(1);
    // Inactive rows get no disable button, so m_disable stays nullptr for them.
    if (row.isActive) {
        m_disable = new QPushButton(tr("Disable Alias…"));
        m_disable->setObjectName(QStringLiteral("disableAliasButton"));
        // isDisabling comes from the screen, which builds a new inspector whenever the busy ids
        // change, so the enabled state is never updated in place.
        m_disable->setEnabled(!isDisabling);
        QPalette palette = m_disable->palette();
        // Only the text colour is changed, to the palette's danger colour; the button is otherwise
        // standard.
        palette.setColor(QPalette::ButtonText, Palette::color(Palette::danger, palette));
        m_disable->setPalette(palette);
        connect(m_disable, &QPushButton::clicked, this, &ShellAliasInspector::disableRequested);
        footerLayout->addWidget(m_disable);
    }

    auto *pane = new InspectorPane(buildHeader(), footer);
    pane->addSection(new InspectorSection(tr("Expands To"), new CodeBlock(row.value, CodeBlock::Language::bash, 200)));
    // A row with empty details gets no Description section at all, not an empty one.
    if (!row.details.isEmpty()) {
        auto *description = Labels::selectable(Labels::plain(row.details));
        description->setObjectName(QStringLiteral("aliasDescription"));
        description->setWordWrap(true);
        pane->addSection(new InspectorSection(SharedVocabulary::description(), description));
    }
    pane->addSection(new InspectorSection(SharedVocabulary::details(), buildDetails()));
    auto *layout = Layouts::row(this);
    layout->addWidget(pane);
}

QWidget *ShellAliasInspector::buildHeader()
{
    auto *header = new QWidget;
    auto *layout = Layouts::column(header, 12);
    layout->addWidget(new SymbolTile(SymbolTileSpec{QStringLiteral("arrow.left.arrow.right"), 36, teal,
                                                    teal.withOpacity(0.15), std::nullopt}),
                      0, Qt::AlignLeft);
    auto *name = Labels::selectable(Labels::plain(m_row.key));
    name->setObjectName(QStringLiteral("aliasName"));
    // The name uses the system fixed-pitch font at 18 px so it reads like code.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(18);
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    name->setWordWrap(true);
    // Two lines plus 4 px; with a line spacing of 22 this caps the label at 48 px, so a very long
    // name wraps but shows at most two lines.
    name->setMaximumHeight(QFontMetrics(font).lineSpacing() * 2 + 4);
    layout->addWidget(name);
    auto *badges = new QHBoxLayout;
    badges->setSpacing(6);
    // The first badge shows the shell in the secondary colour; the second says Function or Alias
    // from isFunction.
    badges->addWidget(new CapsuleBadge(m_row.shell, VisualColors::secondary()));
    badges->addWidget(new CapsuleBadge(m_row.isFunction ? tr("Function") : tr("Alias"), teal));
    badges->addStretch(1);
    layout->addLayout(badges);
    return header;
}

QWidget *ShellAliasInspector::buildDetails()
{
    auto *grid = new KeyValueGrid;
    auto *status = new QWidget;
    auto *statusLayout = Layouts::row(status);
    statusLayout->addWidget(new StatusBadge(m_row.isActive ? StatusBadge::Kind::Active : StatusBadge::Kind::Disabled));
    statusLayout->addStretch(1);
    grid->addRow(SharedVocabulary::status(), status);
    // Host is always listed; Defined In, Country and CLI Version below appear only when their
    // fields are non-empty.
    grid->addTextRow(tr("Host"), m_row.hostname, m_row.hostname);
    if (!m_row.location.isEmpty()) {
        // The visible path is abbreviated; the full path goes in the tooltip, HTML-escaped so
        // characters like < show literally in a rich-text tooltip.
        auto *path = Labels::selectable(Labels::plain(abbreviateHomePath(m_row.location)));
        path->setToolTip(m_row.location.toHtmlEscaped());
        path->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        grid->addRow(tr("Defined In"), path, m_row.location);
    }
    if (!m_row.country.isEmpty())
        grid->addTextRow(tr("Country"), countryFlagEmoji(m_row.country) + QLatin1Char(' ') + m_row.country.toUpper(),
                         m_row.country);
    if (!m_row.cliVersion.isEmpty())
        grid->addTextRow(tr("CLI Version"), m_row.cliVersion, m_row.cliVersion);
    grid->addTextRow(tr("Created"), dateText(m_row.createdAt));
    // Updated shows the absolute date in the cell and the relative date in its tooltip; Created
    // shows only the absolute date.
    auto *updated = Labels::selectable(Labels::plain(dateText(m_row.updatedAt)));
    updated->setObjectName(QStringLiteral("aliasUpdated"));
    updated->setToolTip(formatRelativeDate(m_row.updatedAt).toHtmlEscaped());
    grid->addRow(tr("Updated"), updated);
    return grid;
}

#include "moc_ShellAliasInspector.cpp"
