/*
 * Shows a board's top three places as cards and keeps their selection in step with the screen.
 * RankingPodium creates one RankingPodiumCard per existing place, in the order second, first,
 * third. It forwards a card's click as rowSelected with that row's id and passes card profile
 * requests on. setSelectedRowId marks the card whose row id matches. Each card lays out its
 * avatar, name line, value and metric title, paints its platter, selection ring, medal ring and
 * rank, and builds its right-click menu through RankingRowMenu.
 */
#include "RankingPodium.h"

#include "RankingFormat.h"

#include "Stores/Rankings/RankingSelection.h"
#include "UI/Badges.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/RankCell.h"
#include "UI/SymbolIcon.h"
#include "UI/UserAvatarView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Used by both the card outline and the selection ring, which is drawn one pixel inside it with
// radius 13.
constexpr qreal kRadius = 14;

} // namespace

RankingPodiumCard::RankingPodiumCard(const RankingRow &row, RankingMetric metric, bool isCurrentUser,
                                     QNetworkAccessManager *images, RankingRowMenu::Actions actions, QWidget *parent)
    : QAbstractButton(parent), m_row(row), m_metric(metric), m_actions(std::move(actions))
{
    // The object name carries the rank, for example "podiumCard-2".
    setObjectName(QStringLiteral("podiumCard-%1").arg(row.rank));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Rank %1").arg(row.rank));
    // An anonymous row exposes no name to accessibility.
    setAccessibleDescription(row.isAnonymous ? QString() : row.name);

    // First place gets a top margin of 26 instead of 20. Because the cards are bottom-aligned,
    // this makes the winner's card stand taller than the other two.
    auto *column = Layouts::column(this, 10, QMargins(16, row.rank == 1 ? 26 : 20, 16, 18));
    column->setAlignment(Qt::AlignHCenter);

    // An anonymous row passes no avatar URL, so its picture is never loaded.
    auto *avatar = new UserAvatarView(images, row.isAnonymous ? std::nullopt : row.avatarURL, 52,
                                      row.name, this);
    avatar->setObjectName(QStringLiteral("podiumAvatar"));
    column->addWidget(avatar, 0, Qt::AlignHCenter);

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addStretch();
    auto *name = Labels::centered(Labels::plain(nameText(), this));
    name->setObjectName(QStringLiteral("podiumName"));
    QFont nameFont = name->font();
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    if (row.isAnonymous)
        name->setForegroundRole(QPalette::PlaceholderText);
    nameRow->addWidget(name);
    // The star appears only on a user row that is not anonymous and has isKestrove set.
    if (!row.isAnonymous && row.isKestrove && row.isUser()) {
        auto *star = new QLabel(this);
        star->setObjectName(QStringLiteral("kestroveStar"));
        star->setPixmap(SymbolIcon::pixmap(QStringLiteral("star.fill"), 11, Palette::color(Palette::accentIndigo, palette())));
        star->setToolTip(tr("Kestrove"));
        star->setAccessibleName(tr("Kestrove"));
        nameRow->addWidget(star);
    }
    if (isCurrentUser) {
        auto *you = new CapsuleBadge(tr("You"), DualColor::from(Palette::accentBlue), std::nullopt, this);
        you->setObjectName(QStringLiteral("youBadge"));
        nameRow->addWidget(you);
    }
    nameRow->addStretch();
    column->addLayout(nameRow);

    auto *value = Labels::centered(Labels::plain(valueText(), this));
    value->setObjectName(QStringLiteral("podiumValue"));
    QFont valueFont = value->font();
    valueFont.setPixelSize(24);
    valueFont.setWeight(QFont::DemiBold);
    value->setFont(valueFont);
    column->addWidget(value);

    auto *title = Labels::centered(Labels::plain(RankingFormat::valueTitle(metric), this));
    title->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(title);

    // The cards grow sideways to share the podium's width, with a floor of 140. Their height is
    // fixed to their content.
    setMinimumWidth(140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString RankingPodiumCard::nameText() const
{
    return m_row.isAnonymous ? tr("Anonymous") : m_row.name;
}

QString RankingPodiumCard::valueText() const
{
    return RankingFormat::formatRankingValue(m_metric, m_row.value, locale());
}

void RankingPodiumCard::setSelected(bool selected)
{
    // Returns early so an unchanged state causes no repaint.
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

void RankingPodiumCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border on whole pixels.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    painter.fillPath(shape, Palette::color(Palette::cardBackground, palette()));
    painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
    painter.drawPath(shape);
    if (m_isSelected) {
        painter.setPen(QPen(Palette::color(Palette::accentBlue, palette()), 2));
        // The two-pixel accent ring sits one pixel inside the border. Its radius is reduced by one
        // so it follows the outline's curve.
        painter.drawRoundedRect(card.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }

    const std::optional<DualColor> medal = RankCell::medalColor(m_row.rank);
    // RankCell::medalColor gives none for a rank without a medal. Such a rank uses the placeholder
    // text colour for both its ring and its number.
    const QColor medalColor = medal ? medal->resolved(palette()) : palette().color(QPalette::PlaceholderText);
    // The ring around the avatar, and the rank in the top leading corner.
    if (const QWidget *avatar = findChild<QWidget *>(QStringLiteral("podiumAvatar"))) {
        painter.setPen(QPen(medalColor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(avatar->geometry()).adjusted(-5, -5, 5, 5));
    }
    QFont rankFont = font();
    rankFont.setPixelSize(13);
    rankFont.setBold(true);
    painter.setFont(rankFont);
    painter.setPen(medalColor);
    // The rank goes in a 60×18 box at (16, 12), lined up with the card's left margin of 16.
    painter.drawText(QRectF(16, 12, 60, 18), Qt::AlignLeft | Qt::AlignTop, locale().toString(m_row.rank));
}

QMenu *RankingPodiumCard::contextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // populate returns the "View Profile" action only when it adds one. Only then is that action
    // connected to profileRequested with the row's login.
    if (QAction *view = RankingRowMenu::populate(*menu, m_row, m_actions))
        connect(view, &QAction::triggered, this, [this, login = m_row.login()] { Q_EMIT profileRequested(login); });
    return menu;
}

void RankingPodiumCard::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenu(this);
    // contextMenu leaves ownership with the caller, so the menu is set to delete itself once it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

RankingPodium::RankingPodium(const RankingBoard &board, std::optional<qint64> currentUserId,
                             QNetworkAccessManager *images, RankingRowMenu::Actions actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rankingPodium"));
    auto *row = Layouts::row(this, 16);
    // Positions 1, 0 and 2 put second place on the left, first in the centre and third on the
    // right. Places beyond the end are skipped, so a two-row board shows second, then first.
    for (size_t position : {size_t(1), size_t(0), size_t(2)}) {
        if (position >= board.rows.size())
            continue;
        const RankingRow &place = board.rows[position];
        auto *card = new RankingPodiumCard(place, board.metric, RankingSelections::isCurrentUser(place, currentUserId),
                                           images, actions, this);
        // The row id is captured by value, so a click always selects this card's row.
        connect(card, &QAbstractButton::clicked, this, [this, id = place.id] { Q_EMIT rowSelected(id); });
        connect(card, &RankingPodiumCard::profileRequested, this, &RankingPodium::profileRequested);
        // A stretch of 1 gives every card an equal share of the width. Bottom alignment lets first
        // place's taller card rise above the others.
        row->addWidget(card, 1, Qt::AlignBottom);
        m_cards.push_back(card);
    }
}

void RankingPodium::setSelectedRowId(std::optional<qint64> rowId)
{
    // An empty id clears every card. Otherwise only the card whose row id matches is selected.
    for (RankingPodiumCard *card : m_cards)
        card->setSelected(rowId && card->row().id == *rowId);
}

#include "moc_RankingPodium.cpp"
