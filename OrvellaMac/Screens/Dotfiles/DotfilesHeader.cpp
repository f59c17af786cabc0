#include "DotfilesHeader.h"

#include "UI/AgentBrand.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CodeBlock.h"

#include <QHBoxLayout>
#include <QLabel>

DotfilesHeader::DotfilesHeader(QWidget *parent) : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("dotfilesHeader"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(16);
    const DualColor purple = DualColor::fixed(accentPurple());
    layout->addWidget(new SymbolTile(SymbolTileSpec{QStringLiteral("doc.on.doc.fill"), 44, purple,
                                                    purple.withOpacity(0.15), std::nullopt}));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto *title = new QLabel(tr("Dotfiles Sync"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    titleRow->addWidget(title);
    titleRow->addWidget(new ExperimentalBadge(false));
    titleRow->addStretch(1);
    auto *detail = new QLabel(
        tr("The latest version of each synced file. Dotfiles sync is in beta; some features may change."));
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    detail->setForegroundRole(QPalette::PlaceholderText);
    texts->addLayout(titleRow);
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
    layout->addSpacing(16);
    auto *command = new CopyableCommand(QStringLiteral("orvella dotfiles push"), std::nullopt, true);
    command->setFixedWidth(260);
    layout->addWidget(command);
}

#include "moc_DotfilesHeader.cpp"
