/*
 * Builds the loading placeholder of the session workspace from fixed texts, laid out like the
 * loaded page. The helpers stack a header-strip card over two columns of placeholder cards. The
 * left and right columns are kept for callers, and the whole card area is wrapped in a
 * SkeletonClip that takes the space left under the strip.
 */
#include "SessionWorkspaceSkeleton.h"

#include "Screens/Timeline/SkeletonClip.h"

#include "UI/CardSurface.h"
#include "UI/Labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A card with a headline and `lines` lines of body text.
QWidget *placeholderCard(int lines, QWidget *parent)
{
    // The 14 passed here and to the header strip's CardSurface is the same value, so both kinds of
    // card match.
    auto *card = new CardSurface(14, parent);
    card->setObjectName(QStringLiteral("skeletonCard"));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);
    // The headline is the bold label above the card's `lines` body labels. With `lines` at 0 the
    // card holds only the headline.
    layout->addWidget(Labels::pointSized(Labels::plain(SessionWorkspaceSkeleton::tr("Card title"), card), 0, true));
    for (int i = 0; i < lines; ++i)
        layout->addWidget(Labels::plain(SessionWorkspaceSkeleton::tr("Placeholder line of session detail text"), card));
    return card;
}

// Makes one card per entry in `lineCounts`, in order, so {6, 4} gives a six-line card above a
// four-line card, 12 apart.
QWidget *column(std::initializer_list<int> lineCounts, QWidget *parent)
{
    auto *host = new QWidget(parent);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (int lines : lineCounts)
        layout->addWidget(placeholderCard(lines, host));
    return host;
}

QWidget *headerStrip(QWidget *parent)
{
    auto *strip = new CardSurface(14, parent);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(20, 16, 20, 16);
    row->setSpacing(14);
    // The empty 40 by 40 label fills its background, which leaves a solid square where the loaded
    // page shows the agent's mark.
    auto *mark = new QLabel(strip);
    mark->setFixedSize(40, 40);
    mark->setAutoFillBackground(true);
    mark->setForegroundRole(QPalette::WindowText);
    row->addWidget(mark);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(Labels::pointSized(Labels::plain(SessionWorkspaceSkeleton::tr("A coding agent session title"), strip), 13.5, true));
    titles->addWidget(Labels::plain(QStringLiteral("~/code/project \u00B7 14:02 \u2013 15:40"), strip));
    row->addLayout(titles);
    row->addStretch(1);
    row->addWidget(Labels::pointSized(Labels::plain(QStringLiteral("1h 38m   12.4M   $4.20"), strip), 13.5, true));
    return strip;
}

} // namespace

SessionWorkspaceSkeleton::SessionWorkspaceSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sessionWorkspaceSkeleton"));
    setAccessibleName(tr("Loading"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(20, 10, 20, 0);
    stack->setSpacing(12);
    stack->addWidget(headerStrip(this));
    // `cards` holds both columns side by side and becomes the SkeletonClip's content below.
    auto *cards = new QWidget;
    auto *columns = new QHBoxLayout(cards);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(12);
    m_left = column({6, 4}, cards);
    m_right = column({5, 7}, cards);
    // Only the right column is capped. The left one takes the rest of the width, because both
    // columns have stretch 1.
    m_right->setMaximumWidth(rightColumnMaximumWidth);
    columns->addWidget(m_left, 1, Qt::AlignTop);
    columns->addWidget(m_right, 1, Qt::AlignTop);
    // Stretch 1 gives the clipped cards all the height under the header strip.
    stack->addWidget(new SkeletonClip(cards, this), 1);
}

#include "moc_SessionWorkspaceSkeleton.cpp"
