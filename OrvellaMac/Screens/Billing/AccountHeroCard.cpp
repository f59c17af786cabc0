/*
 * Draws a rounded card for a user profile: avatar, display name with paid and admin badges, handle
 * line, member-since text, and two buttons that emit signals. The avatar, text column and button
 * row are built once and kept in members, so applyLayout can rebuild the grid around them.
 * resizeEvent switches between a wide one-row layout and a narrow one with the buttons under the
 * texts.
 */
#include "AccountHeroCard.h"

#include "Core/JsonNumber.h"

#include "UI/Badges.h"
#include "UI/CardSurface.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/UserAvatarView.h"
#include "UI/VisualColors.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// An empty name falls back to the login.
QString AccountHeroCard::displayName(const ProfileUserRecord &user)
{
    return user.name().isEmpty() ? user.login() : user.name();
}

// Login "ada" and email "a@x" give "@ada · a@x". Both empty give an empty string, and the
// constructor then leaves the line out.
QString AccountHeroCard::handleLine(const ProfileUserRecord &user)
{
    QStringList parts;
    if (!user.login().isEmpty())
        parts.append(QLatin1Char('@') + user.login());
    if (!user.email().isEmpty())
        parts.append(user.email());
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString AccountHeroCard::memberSinceText(const ProfileUserRecord &user)
{
    // createdAt is taken as seconds: times 1000 for milliseconds, clamped into qint64, read as UTC
    // and shown in local time.
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(user.createdAt() * 1000.0), Qt::UTC).toLocalTime();
    return tr("Member since %1").arg(formatDateSkeleton(created, "yMMMM"));
}

AccountHeroCard::AccountHeroCard(const ProfileUserRecord &user, QNetworkAccessManager *images, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("accountHeroCard"));
    // Paid is judged by the plan's end against the current UTC time.
    const bool paid = isPaidPlan(user.planEndAt(), QDateTime::currentDateTimeUtc());
    const QUrl avatarUrl(user.avatar(), QUrl::StrictMode);
    // A strict parse: an invalid or empty avatar string passes no URL to the view.
    auto *avatar = new UserAvatarView(images, avatarUrl.isValid() && !avatarUrl.isEmpty() ? std::optional(avatarUrl) : std::nullopt,
                                      88, user.login(), this);
    avatar->setKestrove(paid);
    m_avatar = avatar;

    m_texts = new QWidget(this);
    auto *texts = Layouts::column(m_texts, 6);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    QLabel *name = Labels::selectable(Labels::plain(displayName(user), m_texts, QStringLiteral("displayName")));
    QFont nameFont = name->font();
    nameFont.setPointSizeF(30);
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    nameRow->addWidget(name);
    if (paid) {
        auto *badge = new CapsuleBadge(tr("Kestrove \u00B7 Pro"), DualColor::from(Palette::accentIndigo), std::nullopt, m_texts);
        badge->setObjectName(QStringLiteral("paidBadge"));
        nameRow->addWidget(badge);
    }
    if (user.isAdmin()) {
        auto *badge = new CapsuleBadge(tr("Admin"), VisualColors::accent(), std::nullopt, m_texts);
        badge->setObjectName(QStringLiteral("adminBadge"));
        nameRow->addWidget(badge);
    }
    nameRow->addStretch(1);
    texts->addLayout(nameRow);
    if (const QString handle = handleLine(user); !handle.isEmpty()) {
        QLabel *line = Labels::selectable(Labels::plain(handle, m_texts, QStringLiteral("handleLine")));
        Labels::useSecondaryColour(line);
        texts->addWidget(line);
    }
    QLabel *since = Labels::selectable(Labels::plain(memberSinceText(user), m_texts, QStringLiteral("memberSince")));
    QPalette sincePalette = since->palette();
    sincePalette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, sincePalette));
    since->setPalette(sincePalette);
    texts->addWidget(since);

    m_buttons = new QWidget(this);
    auto *buttons = Layouts::row(m_buttons, 8);
    auto *profile = new QPushButton(tr("View Public Profile"), m_buttons);
    profile->setObjectName(QStringLiteral("viewPublicProfileButton"));
    // Disabled without a login; the signal carries the login captured here.
    profile->setEnabled(!user.login().isEmpty());
    const QString login = user.login();
    connect(profile, &QPushButton::clicked, this, [this, login] { Q_EMIT publicProfileRequested(login); });
    auto *settings = new QPushButton(tr("Account Settings\u2026"), m_buttons);
    settings->setObjectName(QStringLiteral("accountSettingsButton"));
    connect(settings, &QPushButton::clicked, this, &AccountHeroCard::accountSettingsRequested);
    buttons->addWidget(profile);
    buttons->addWidget(settings);
    m_buttons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Starts wide; resizeEvent switches to narrow when the first width is too small.
    applyLayout(true);
}

void AccountHeroCard::applyLayout(bool wide)
{
    // Deleting the old layout leaves the widgets, which are children of this card, so they can be
    // placed in the new grid.
    delete layout();
    m_wide = wide;
    auto *grid = Layouts::grid(this, 22, 14, QMargins(24, 24, 24, 24));
    if (wide) {
        grid->addWidget(m_avatar, 0, 0, Qt::AlignVCenter);
        grid->addWidget(m_texts, 0, 1, Qt::AlignVCenter);
        grid->setColumnStretch(1, 1);
        // Column 2 stays empty as a 16-wide gap between the texts and the buttons.
        grid->setColumnMinimumWidth(2, 16);
        grid->addWidget(m_buttons, 0, 3, Qt::AlignVCenter);
    } else {
        // In the narrow form the avatar spans both rows, with the buttons under the texts.
        grid->addWidget(m_avatar, 0, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(m_texts, 0, 1);
        grid->addWidget(m_buttons, 1, 1, Qt::AlignLeft);
        grid->setColumnStretch(1, 1);
    }
}

QSize AccountHeroCard::minimumSizeHint() const
{
    // Sized for the narrow form. Texts 200 wide and buttons 260 give 24 + 88 + 22 + 260 + 24 =
    // 418.
    const int width = 24 + 88 + 22 + std::max(m_texts->minimumSizeHint().width(), m_buttons->sizeHint().width()) + 24;
    const int height = 24 + std::max(88, m_texts->minimumSizeHint().height() + 14 + m_buttons->sizeHint().height()) + 24;
    return {width, height};
}

void AccountHeroCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The wide row needs the avatar, the texts, the gap and the buttons side by side.
    const int wideWidth = 24 + 88 + 22 + m_texts->sizeHint().width() + 22 + 16 + m_buttons->sizeHint().width() + 24;
    // Texts 300 and buttons 260 need 24 + 88 + 22 + 300 + 22 + 16 + 260 + 24 = 756, so any width
    // from 756 up is wide.
    const bool wide = width() >= wideWidth;
    // The grid is rebuilt only when the form flips, not on each resize.
    if (wide != m_wide)
        applyLayout(wide);
}

void AccountHeroCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The card draws its own surface, with a corner radius of 18, from the current palette.
    CardSurface::paint(painter, QRectF(rect()), 18, palette());
}

#include "moc_AccountHeroCard.cpp"
