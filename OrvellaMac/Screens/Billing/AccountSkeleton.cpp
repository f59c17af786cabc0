/*
 * Builds the account page's loading placeholder as a scroll view of two sections: a hero card with
 * a plain circle and three fixed sample texts, then a row of three blank cards. Nothing here reads
 * data or reacts to it. The widgets carry object names and sample text only, so the placeholder
 * takes the shape of the real page while the profile loads.
 */
#include "AccountSkeleton.h"

#include "UI/AlgorithmLayout.h"
#include "UI/BalancedGridLayout.h"
#include "UI/CardSurface.h"
#include "UI/ColorDot.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

QWidget *placeholderHero()
{
    auto *hero = new CardSurface(18);
    hero->setObjectName(QStringLiteral("placeholderHero"));
    auto *layout = Layouts::row(hero, 22, QMargins(24, 24, 24, 24));
    // The avatar's stand-in: a circle of the track colour.
    auto *avatar = new ColorDot(VisualColors::track(), AccountSkeleton::avatarSize, hero);
    avatar->setObjectName(QStringLiteral("placeholderAvatar"));
    layout->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(Labels::pointSized(Labels::plain(QStringLiteral("Placeholder Name"), hero), 30, true));
    texts->addWidget(Labels::plain(QStringLiteral("@placeholder \u00B7 name@example.com"), hero));
    QLabel *since = Labels::plain(QStringLiteral("Member since 2024"), hero);
    QFont callout = since->font();
    // The "member since" line is one point smaller than the label's own font, so it reads as a
    // callout under the name and handle.
    callout.setPointSizeF(callout.pointSizeF() - 1);
    since->setFont(callout);
    texts->addWidget(since);
    layout->addLayout(texts);
    layout->addStretch(1);
    return hero;
}

} // namespace

AccountSkeleton::AccountSkeleton(QWidget *parent)
    : DashboardScroll(1120, parent)
{
    setObjectName(QStringLiteral("accountSkeleton"));
    addSection(placeholderHero());
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("placeholderCardRow"));
    // The grid uses the same 300 and 16 as AccountScreen's cardMinimumWidth and cardSpacing, so
    // the placeholder row is laid out by the same numbers as the real card row.
    auto *grid = new AlgorithmLayout(std::make_unique<EqualRowsGridLayout>(300, 16), row);
    for (int i = 0; i < 3; ++i) {
        auto *card = new CardSurface(14, row);
        card->setObjectName(QStringLiteral("placeholderCard"));
        card->setFixedHeight(cardHeight);
        // Expanding across but fixed in height, so the grid may widen each card while every one
        // stays at cardHeight, 150.
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(card);
    }
    addSection(row);
}

#include "moc_AccountSkeleton.cpp"
