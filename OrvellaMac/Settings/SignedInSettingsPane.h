#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AuthService;
class KeychainService;

// The gate of every Settings pane that shows account data: while a user is signed in it shows
// the content built for that user's id (the current user's, else the id stored in the
// keychain); otherwise a "Not Signed In" placeholder of the pane's size whose "Open Orvella"
// asks for the main window. It follows sign-in and sign-out while it is shown, and
// rebuilds the content when the user changes.
class SignedInSettingsPane : public QWidget
{
    Q_OBJECT

public:
    using Content = std::function<QWidget *(qint64 userId, QWidget *parent)>;

    SignedInSettingsPane(AuthService &auth, const KeychainService &keychain, int height, Content content,
                         QWidget *parent = nullptr);

    // The user id the content was built for; none while the placeholder shows.
    std::optional<qint64> shownUserId() const { return m_shownUserId; }
    QWidget *content() const { return m_content; }

Q_SIGNALS:
    void showMainWindowRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::optional<qint64> signedInUserId() const;
    void sync();
    void showContent();
    QWidget *makePlaceholder();

    AuthService &m_auth;
    const KeychainService &m_keychain;
    int m_height;
    Content m_makeContent;
    QPointer<QWidget> m_content;
    std::optional<qint64> m_shownUserId;
    bool m_showsPlaceholder = false;
};
