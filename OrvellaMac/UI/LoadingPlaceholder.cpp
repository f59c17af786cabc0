/*
 * Builds the generic loading skeleton: a column of three borderless cards on the subtle
 * background, each holding a bold title line and a longer content line, with a trailing stretch.
 * The fixed wording only gives each card the shape of loaded text, so the skeleton has the rough
 * size of a real screen.
 */
#include "LoadingPlaceholder.h"

#include "CardSurface.h"
#include "Layouts.h"

#include <QLabel>
#include <QVBoxLayout>

LoadingPlaceholder::LoadingPlaceholder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingPlaceholder"));
    auto *layout = Layouts::column(this, 16, QMargins(24, 24, 24, 24));
    // The three cards are built alike; the count only sets how much of the screen the skeleton
    // fills.
    for (int i = 0; i < 3; ++i) {
        auto *card = new CardSurface(12, this);
        card->setFill(Palette::subtleBackground);
        card->setBorder(std::nullopt);
        auto *cardLayout = Layouts::column(card, 8, QMargins(16, 16, 16, 16));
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
    // The stretch takes the spare height, so the cards keep their natural size at the top instead
    // of spreading apart.
    layout->addStretch(1);
}

#include "moc_LoadingPlaceholder.cpp"
