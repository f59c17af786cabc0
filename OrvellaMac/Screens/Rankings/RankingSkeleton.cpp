/*
 * Builds a loading placeholder shaped like a loaded leaderboard: three podium cards side by side
 * above one card listing the ranks kFirstListRank to kLastListRank. Each card holds a grey dot
 * where the avatar goes and fixed sample texts where names and values go, so the redacted drawing
 * takes the size of real content. All the widgets are made once in the constructor, and the
 * placeholder holds no state after that.
 */
#include "RankingSkeleton.h"

#include "UI/CardSurface.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *circle(int diameter, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The dot takes the parent's placeholder colour, so parent must not be null here.
    label->setPixmap(SymbolIcon::dot(parent->palette().color(QPalette::PlaceholderText), diameter));
    label->setFixedSize(diameter, diameter);
    return label;
}

QWidget *podiumCard(int index, QWidget *parent)
{
    auto *card = new CardSurface(14, parent);
    card->setObjectName(QStringLiteral("rankingSkeletonPodiumCard"));
    auto *column = new QVBoxLayout(card);
    // The middle card stands higher, as the first place does on the podium.
    column->setContentsMargins(0, index == 1 ? 26 : 20, 0, 18);
    column->setSpacing(10);
    column->addWidget(circle(52, card), 0, Qt::AlignHCenter);
    column->addWidget(Labels::plain(QStringLiteral("Placeholder"), card), 0, Qt::AlignHCenter);
    column->addWidget(Labels::sized(Labels::plain(QStringLiteral("12,345"), card), 24, true), 0, Qt::AlignHCenter);
    return card;
}

QWidget *listCard(QWidget *parent)
{
    auto *card = new CardSurface(14, parent);
    card->setObjectName(QStringLiteral("rankingSkeletonList"));
    auto *rows = Layouts::column(card, 14, QMargins(16, 16, 16, 16));
    // With ranks 4 to 12 this makes nine rows, following the three podium places.
    for (int rank = RankingSkeleton::kFirstListRank; rank <= RankingSkeleton::kLastListRank; ++rank) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        QLabel *number = Labels::plain(QString::number(rank), card);
        // A fixed width for the number keeps the avatar dots in one column, whether the rank has
        // one digit or two.
        number->setFixedWidth(32);
        row->addWidget(number);
        row->addWidget(circle(20, card));
        // Only the name goes through tr(); the sample numbers are digits and stay as they are.
        row->addWidget(Labels::plain(RankingSkeleton::tr("Placeholder name"), card));
        row->addStretch();
        row->addWidget(Labels::plain(QStringLiteral("12,345"), card));
        rows->addLayout(row);
    }
    return card;
}

} // namespace

RankingSkeleton::RankingSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rankingSkeleton"));
    auto *column = Layouts::column(this, 16, QMargins(28, 14, 28, 0));
    auto *podium = new QHBoxLayout;
    podium->setSpacing(16);
    for (int index = 0; index < 3; ++index)
        podium->addWidget(podiumCard(index, this), 1, Qt::AlignBottom);
    column->addLayout(podium);
    column->addWidget(listCard(this));
    // The trailing stretch keeps the cards at the top when the placeholder is taller than its
    // content.
    column->addStretch();
}

#include "moc_RankingSkeleton.cpp"
