/*
 * Builds the card above the downloads table: an accent-tinted 44-point arrow tile beside a title
 * and a wrapping secondary line that names the web site host.
 */
#include "DownloadsHeader.h"

#include "UI/BrandViews.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>

DownloadsHeader::DownloadsHeader(const QString &webSiteHost, QWidget *parent) : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("downloadsHeader"));
    auto *layout = Layouts::row(this, 16, QMargins(20, 18, 20, 18));
    const DualColor accent = VisualColors::accent();
    layout->addWidget(new SymbolTile(SymbolTileSpec{QStringLiteral("arrow.down.circle.fill"), 44, accent,
                                                    accent.withOpacity(0.15), std::nullopt}));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(Labels::titled(Labels::plain(tr("Data Exports"))));
    // %1 is the host given to the constructor, so the detail names the site where exports are
    // requested.
    texts->addWidget(Labels::secondary(Labels::wrapping(Labels::plain(
        tr("Archives of your history that you requested on %1. Each link works for 7 days.").arg(webSiteHost), nullptr,
        QStringLiteral("downloadsHeaderDetail")))));
    // Stretch 1 lets the text column take all the width beside the tile, so the detail wraps there
    // instead of widening the card.
    layout->addLayout(texts, 1);
}

#include "moc_DownloadsHeader.cpp"
