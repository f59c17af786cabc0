/*
 * Lays out the dotfiles header card as one row: a purple document symbol tile, a text column with
 * the title, an experimental badge and a wrapping description, and a copyable push command.
 */
#include "DotfilesHeader.h"

#include "UI/AgentBrand.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CodeBlock.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>

DotfilesHeader::DotfilesHeader(QWidget *parent) : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("dotfilesHeader"));
    // There are 20 px side margins, 18 px top and bottom margins, and 16 px between the tile, the
    // text column and the command.
    auto *layout = Layouts::row(this, 16, QMargins(20, 18, 20, 18));
    const DualColor purple = DualColor::fixed(accentPurple());
    layout->addWidget(new SymbolTile(SymbolTileSpec{QStringLiteral("doc.on.doc.fill"), 44, purple,
                                                    purple.withOpacity(0.15), std::nullopt}));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(Labels::titled(Labels::plain(tr("Dotfiles Sync"))));
    titleRow->addWidget(new ExperimentalBadge(false));
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    texts->addWidget(Labels::secondary(Labels::wrapping(Labels::plain(
        tr("The latest version of each synced file. Dotfiles sync is in beta; some features may change.")))));
    // Stretch 1 gives the text column whatever width the 44-point tile and the 260-wide command
    // leave, so the description wraps instead of pushing the command aside.
    layout->addLayout(texts, 1);
    layout->addSpacing(16);
    auto *command = new CopyableCommand(QStringLiteral("orvella dotfiles push"), std::nullopt, true);
    command->setFixedWidth(260);
    layout->addWidget(command);
}

#include "moc_DotfilesHeader.cpp"
