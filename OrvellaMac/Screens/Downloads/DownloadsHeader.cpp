#include "DownloadsHeader.h"

#include "UI/BrandViews.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>

DownloadsHeader::DownloadsHeader(const QString &webSiteHost, QWidget *parent) : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("downloadsHeader"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(16);
    const DualColor accent = VisualColors::accent();
    layout->addWidget(new SymbolTile(SymbolTileSpec{QStringLiteral("arrow.down.circle.fill"), 44, accent,
                                                    accent.withOpacity(0.15), std::nullopt}));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *title = new QLabel(tr("Data Exports"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    auto *detail = new QLabel(tr("Archives of your history that you requested on %1. Each link works for 7 days.")
                                  .arg(webSiteHost));
    detail->setObjectName(QStringLiteral("downloadsHeaderDetail"));
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    detail->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(title);
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
}

#include "moc_DownloadsHeader.cpp"
