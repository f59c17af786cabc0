/*
 * Keeps one child in a column layout: either the content that the supplied factory builds for the
 * signed-in user's id, or a placeholder asking the user to sign in. Both auth signals lead to
 * sync, which works out the id, returns early when the shown child already fits it, and otherwise
 * swaps the child through PageSwap. The last shown id and whether the placeholder is up are the
 * state that decides whether to rebuild.
 */
#include "SignedInSettingsPane.h"

#include "SettingsPaneSize.h"

#include "Services/AuthService.h"
#include "Services/KeychainService.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Layouts.h"
#include "UI/PageSwap.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

SignedInSettingsPane::SignedInSettingsPane(AuthService &auth, const KeychainService &keychain, int height,
                                           Content content, QWidget *parent)
    : QWidget(parent), m_auth(auth), m_keychain(keychain), m_height(height), m_makeContent(std::move(content))
{
    Layouts::column(this);
    SettingsPaneSize::applyGrowing(this, height);
    connect(&m_auth, &AuthService::isAuthenticatedChanged, this, &SignedInSettingsPane::sync);
    connect(&m_auth, &AuthService::currentUserChanged, this, &SignedInSettingsPane::sync);
    // The first sync runs while m_content is still null, so it always builds either the content or
    // the placeholder.
    sync();
}

std::optional<qint64> SignedInSettingsPane::signedInUserId() const
{
    if (!m_auth.isAuthenticated())
        return std::nullopt;
    // An authenticated session that has no loaded user still falls back to the id stored in the
    // keychain.
    if (const auto &user = m_auth.currentUser())
        return user->id;
    return m_keychain.getUserId();
}

void SignedInSettingsPane::sync()
{
    const std::optional<qint64> userId = signedInUserId();
    // Returns early only while something is shown and the id is unchanged; with no id, the
    // placeholder must also be what is shown. A switch from user 7 to user 9, or from signed out
    // to signed in, falls through and rebuilds.
    if (m_content && userId == m_shownUserId && (userId || m_showsPlaceholder))
        return;
    m_shownUserId = userId;
    m_showsPlaceholder = !userId;
    showContent();
}

void SignedInSettingsPane::showContent()
{
    // The old content goes later: the switch may come from inside one of its own signals.
    PageSwap::replace(m_content, layout(), [this] {
        // The factory reads m_shownUserId, which sync set just before this call, so the content is
        // built for the id the pane now records.
        return m_shownUserId ? m_makeContent(*m_shownUserId, this) : makePlaceholder();
    });
}

QWidget *SignedInSettingsPane::makePlaceholder()
{
    auto *placeholder = new ContentUnavailableView(
        tr("Not Signed In"), QStringLiteral("person.crop.circle.badge.questionmark"),
        tr("Sign in from the Orvella window to change these settings."), this);
    placeholder->setObjectName(QStringLiteral("notSignedIn"));
    auto *open = new QPushButton(tr("Open Orvella"), placeholder);
    open->setObjectName(QStringLiteral("openOrvella"));
    connect(open, &QPushButton::clicked, this, &SignedInSettingsPane::showMainWindowRequested);
    placeholder->addAction(open);
    return placeholder;
}

void SignedInSettingsPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The content follows the language in its own host; the placeholder is made again.
    if (event->type() == QEvent::LanguageChange && m_showsPlaceholder && m_content)
        showContent();
}

#include "moc_SignedInSettingsPane.cpp"
