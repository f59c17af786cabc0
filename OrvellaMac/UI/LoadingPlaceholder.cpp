#include "LoadingPlaceholder.h"

#include "CardSurface.h"

#include <QLabel>
#include <QVBoxLayout>

LoadingPlaceholder::LoadingPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingPlaceholder"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    for (int i = 0; i < 3; ++i) {
        auto *card = new CardSurface(12, this);
        card->setFill(Palette::subtleBackground);
        card->setBorder(std::nullopt);
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(16, 16, 16, 16);
        cardLayout->setSpacing(8);
        auto *title = new QLabel(QStringLiteral("Placeholder title"), card);
        QFont headline = title->font();
        headline.setBold(true);
        title->setFont(headline);
        auto *content = new QLabel(QStringLiteral("Placeholder content for a card that is still loading its data."), card);
        // A narrow window cuts the line (and its bar) instead of growing wider than itself.
        content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        cardLayout->addWidget(title, 0, Qt::AlignLeft);
        cardLayout->addWidget(content, 0, Qt::AlignLeft);
        layout->addWidget(card);
    }
    layout->addStretch(1);
}

#include "moc_LoadingPlaceholder.cpp"
