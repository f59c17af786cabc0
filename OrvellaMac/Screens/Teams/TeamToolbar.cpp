/*
 * Provides the team page's toolbar pieces, each working from data it is given or from the shared
 * TeamsStore. TeamSwitcher is a tool button whose face (avatar, title and default star) is laid
 * out inside it; its menu lists the teams and only emits requests. InvitationsPopover lists up to
 * maximumRows pending invitations and rebuilds them whenever the store's invitation resource
 * changes state. TeamInvitationsButton shows the pending count as a badge that refreshes on the
 * same store signal. It creates the popover on first use and forwards the popover's signals.
 */
#include "TeamToolbar.h"

#include "InvitationRow.h"

#include "Core/Narrowing.h"
#include "Stores/Teams/TeamsStore.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/PageSwap.h"
#include "UI/PlainScrollArea.h"
#include "UI/SymbolIcon.h"
#include "UI/UserAvatarView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TeamSwitcher::TeamSwitcher(std::vector<TeamListItem> teams, std::optional<TeamListItem> current,
                           QNetworkAccessManager *images, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("teamSwitcher"));
    setPopupMode(QToolButton::InstantPopup);
    setToolTip(tr("Switch Team"));
    // The face is drawn by its own row; the menu indicator stays the button's.
    auto *face = Layouts::row(this, 6, QMargins(6, 2, 20, 2));
    // Without a current team, the avatar gets neither a URL nor a name.
    face->addWidget(new UserAvatarView(images, current ? current->avatarURL : std::nullopt, 20,
                                       current ? std::optional<QString>(current->name) : std::nullopt));
    // Team names are shown as written.
    m_title = new QLabel(current ? current->name : tr("Teams"));
    m_title->setObjectName(QStringLiteral("switcherTitle"));
    m_title->setTextFormat(Qt::PlainText);
    face->addWidget(m_title);
    if (current && current->isDefault) {
        auto *star = new QLabel;
        star->setObjectName(QStringLiteral("switcherDefaultStar"));
        star->setPixmap(SymbolIcon::pixmap(QStringLiteral("star.fill"), 11, palette().color(QPalette::PlaceholderText),
                                           devicePixelRatioF()));
        star->setAccessibleName(tr("Default team"));
        face->addWidget(star);
    }
    // The accessible name follows the face text, which is either the current team's name or
    // "Teams".
    setAccessibleName(m_title->text());
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("teamSwitcherMenu"));
    for (const TeamListItem &team : teams) {
        // A team name is shown as written: an ampersand is no mnemonic.
        QAction *entry = menu->addAction(QString(team.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        const QString symbol = entrySymbol(team, current);
        if (!symbol.isEmpty()) {
            entry->setIcon(SymbolIcon::icon(symbol));
            // The symbol name is stored on the action so it can be read back from the entry.
            entry->setData(symbol);
        }
        // The team is captured by value, so the signal carries that team's data even after the
        // list that built the menu is gone.
        connect(entry, &QAction::triggered, this, [this, team] { Q_EMIT selectRequested(team); });
    }
    menu->addSeparator();
    QAction *all = menu->addAction(tr("All Teams…"));
    connect(all, &QAction::triggered, this, &TeamSwitcher::showAllRequested);
    QAction *create = menu->addAction(tr("New Team…"));
    connect(create, &QAction::triggered, this, &TeamSwitcher::createRequested);
    setMenu(menu);
}

QString TeamSwitcher::faceTitle() const
{
    return m_title->text();
}

QSize TeamSwitcher::sizeHint() const
{
    // The face consists of child widgets, not button text, so the width comes from the inner
    // layout. The height is at least what the tool button would ask for by itself.
    return layout()->sizeHint().expandedTo(QSize(0, QToolButton::sizeHint().height()));
}

QString TeamSwitcher::entrySymbol(const TeamListItem &team, const std::optional<TeamListItem> &current)
{
    // The current team is checked first, so a team that is both current and default gets the
    // checkmark.
    if (current && current->id == team.id)
        return QStringLiteral("checkmark");
    if (team.isDefault)
        return QStringLiteral("star");
    return {};
}

// Builds the invitations popover: a bold header, a list capped in height, and a Show All footer.
InvitationsPopover::InvitationsPopover(std::shared_ptr<TeamsStore> store, QNetworkAccessManager *images,
                                       QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_store(std::move(store))
    , m_images(images)
{
    setObjectName(QStringLiteral("invitationsPopover"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(380);
    auto *layout = Layouts::column(this, 0);
    auto *header = new QLabel(tr("Team Invitations"));
    header->setObjectName(QStringLiteral("popoverHeader"));
    QFont bold = header->font();
    bold.setWeight(QFont::DemiBold);
    header->setFont(bold);
    header->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(header);
    auto *scroll = plainScrollArea();
    // Beyond 320 pixels the list scrolls vertically; it never scrolls horizontally.
    scroll->setMaximumHeight(320);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget;
    m_listLayout = Layouts::column(m_list, 0);
    scroll->setWidget(m_list);
    layout->addWidget(scroll);
    auto *footer = Layouts::row(nullptr, -1, QMargins(10, 10, 10, 10));
    footer->addStretch(1);
    auto *showAll = new QPushButton(tr("Show All…"));
    showAll->setObjectName(QStringLiteral("showAllInvitations"));
    showAll->setFlat(true);
    connect(showAll, &QPushButton::clicked, this, &InvitationsPopover::showAllRequested);
    footer->addWidget(showAll);
    layout->addLayout(footer);
    // Every state change of the store's invitations rebuilds the list. The shared pointer keeps
    // the store alive for as long as the popover exists.
    connect(&m_store->invitations(), &LoadableResourceBase::stateChanged, this, &InvitationsPopover::rebuild);
    rebuild();
}

int InvitationsPopover::rowCount() const
{
    // Counts only the InvitationRow children directly under the list, so the dividers and the
    // empty-state label are not counted.
    return int(m_list->findChildren<InvitationRow *>(Qt::FindDirectChildrenOnly).size());
}

void InvitationsPopover::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // A failed first load is tried again each time; a loaded list, even an empty one, is not.
    detach(m_store->invitations().loadIfNeeded(), this, [](const std::exception_ptr &) {});
}

void InvitationsPopover::rebuild()
{
    // Clears the rows of the previous build before the new ones are added.
    PageSwap::clearLater(m_listLayout);
    const std::vector<TeamInvitationItem> pending = m_store->pendingInvitations();
    if (pending.empty()) {
        auto *none = new QLabel(tr("No pending invitations."), m_list);
        none->setObjectName(QStringLiteral("noPendingInvitations"));
        none->setTextFormat(Qt::PlainText);
        none->setForegroundRole(QPalette::PlaceholderText);
        none->setContentsMargins(24, 24, 24, 24);
        m_listLayout->addWidget(none);
        return;
    }
    // Shows at most maximumRows invitations; with 8 pending, only the first 5 become rows.
    const size_t shown = std::min(pending.size(), size_t(maximumRows));
    // The answer outlives its row; the popover, which outlives the rows it rebuilds, reports it.
    const auto accepted = [popover = QPointer<InvitationsPopover>(this)](qint64 teamId) {
        if (popover)
            Q_EMIT popover->invitationAccepted(teamId);
    };
    for (size_t i = 0; i < shown; ++i) {
        auto *row = new InvitationRow(m_store, pending[i], true, accepted, m_images, m_list);
        row->setContentsMargins(12, 8, 12, 8);
        m_listLayout->addWidget(row);
        // Every row, including the last, is followed by a sunken divider line.
        auto *divider = new QFrame(m_list);
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Sunken);
        m_listLayout->addWidget(divider);
    }
}

// Builds the invitations button, whose badge is a child label floating over the button rather than
// part of a layout.
TeamInvitationsButton::TeamInvitationsButton(std::shared_ptr<TeamsStore> store, QNetworkAccessManager *images,
                                             QWidget *parent)
    : QToolButton(parent)
    , m_store(std::move(store))
    , m_images(images)
{
    setObjectName(QStringLiteral("teamInvitationsButton"));
    setText(tr("Invitations"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("invitationsBadge"));
    m_badge->setTextFormat(Qt::PlainText);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setStyleSheet(QStringLiteral("background:#FF3B30;color:white;border-radius:7px;"));
    QFont badgeFont = font();
    badgeFont.setPixelSize(10);
    m_badge->setFont(badgeFont);
    // A click on the button opens or closes the popover.
    connect(this, &QToolButton::clicked, this, &TeamInvitationsButton::togglePopover);
    // The badge and tooltip follow every state change of the store's invitations.
    connect(&m_store->invitations(), &LoadableResourceBase::stateChanged, this, &TeamInvitationsButton::refresh);
    refresh();
}

qint64 TeamInvitationsButton::pendingCount() const
{
    return qint64(m_store->pendingInvitations().size());
}

void TeamInvitationsButton::refresh()
{
    const qint64 count = pendingCount();
    setIcon(SymbolIcon::icon(count > 0 ? QStringLiteral("envelope.badge") : QStringLiteral("envelope")));
    // Mirrors the chosen icon name in a property so it can be read back.
    setProperty("symbol", count > 0 ? QStringLiteral("envelope.badge") : QStringLiteral("envelope"));
    // A count of 1 has its own string, larger counts go through the plural form, and a count of 0
    // keeps the plain title.
    setToolTip(count == 0 ? tr("Invitations")
                          : (count == 1 ? tr("%n pending invitation", nullptr, 1) : tr("%n pending invitations", nullptr, countShown(count))));
    m_badge->setText(QString::number(count));
    // The badge is hidden at zero, although its text is still set.
    m_badge->setVisible(count > 0);
    // Sized from its own font, not from a size hint asked before the style sheet's font applied,
    // which left the capsule lower than its digits and cut them at the top.
    const QFontMetrics metrics(m_badge->font());
    // Width is never less than height, so a single digit gives a circle. If the metrics height
    // were 12, the badge would be 14 high; a digit 6 wide gives 14 (a 14×14 circle), while "12" at
    // 12 wide gives 20 (a 20×14 capsule).
    const int height = std::max(14, metrics.height() + 2);
    m_badge->setFixedSize(std::max(height, metrics.horizontalAdvance(m_badge->text()) + 8), height);
    placeBadge();
}

// At the button's top right corner, whatever size the toolbar gives the button: a button built
// with its invitations already loaded (after a switch of language, say) gets its size after.
void TeamInvitationsButton::placeBadge()
{
    // Pins the badge's right edge to the button's right edge at the top.
    m_badge->move(width() - m_badge->width(), 0);
}

void TeamInvitationsButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    // Re-placed after every resize, because the button's final width may come after refresh has
    // run.
    placeBadge();
}

void TeamInvitationsButton::togglePopover()
{
    // A second click while the popover is open closes it.
    if (m_popover && m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    // The popover is created once, parented to the button, and then reused. The QPointer is nulled
    // if the popover is ever deleted, and it is then rebuilt on the next click.
    if (!m_popover) {
        auto *popover = new InvitationsPopover(m_store, m_images, this);
        connect(popover, &InvitationsPopover::invitationAccepted, this, &TeamInvitationsButton::invitationAccepted);
        // Show All first closes the popover, then passes the request on, so the larger list never
        // opens under the popup.
        connect(popover, &InvitationsPopover::showAllRequested, this, [this] {
            if (m_popover)
                m_popover->close();
            Q_EMIT showAllRequested();
        });
        m_popover = popover;
    }
    // adjustSize runs first so that the popover's size is current before the position is worked
    // out.
    m_popover->adjustSize();
    // Centres the popover below the button. For a 32-pixel button and the 380-pixel popover, x =
    // 16 − 190 = −174, relative to the button.
    m_popover->move(mapToGlobal(QPoint(width() / 2 - m_popover->width() / 2, height())));
    m_popover->show();
}

#include "moc_TeamToolbar.cpp"
