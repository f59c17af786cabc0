#pragma once

#include "MenuBarCards.h"

#include "Stores/MenuBar/MenuBarStore.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class GraphQLClient;
class MenuBarFooter;
class MenuBarHeader;
class QScrollArea;
class QVBoxLayout;
class ResourceUsagePreference;

// What the tray panel asks the application: who is signed in, the service client, the daemon's
// state and ping, the system's reduced-resource request and the clock. Where its buttons lead
// is the host's answer to the panel's signals.
struct MenuBarContext
{
    GraphQLClient &client;
    std::function<bool()> isAuthenticated;
    // The signed-in user's id once the current user is known.
    std::function<std::optional<qint64>()> accountId;
    ResourceUsagePreference *resourceUsage = nullptr;
    MenuBarStore::DaemonPing pingDaemon;
    std::function<MenuBarDaemonStatus()> daemonStatus;
    std::function<QDateTime()> now;
};

// The tray panel: the signed-out hint, or the header, the five cards and the footer. It owns
// the panel's store and keeps it fresh only while shown: a load on showing when the data is
// missing, another user's or older than a minute, then one every five minutes unless the system
// asks for reduced resource use; hiding abandons the running load. The cards' "now" moves every
// 30 seconds while shown. The body is built again for a new interface language. Acting on it
// (opening the application, a session, a list, Settings) closes its window, then emits the
// request.
class MenuBarContentView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 380;
    static constexpr int maxScrollHeight = 600;
    static constexpr double freshnessSeconds = 60;
    static constexpr int pollIntervalMs = 300'000;
    static constexpr int timelineIntervalMs = 30'000;

    explicit MenuBarContentView(MenuBarContext context, QWidget *parent = nullptr);

    MenuBarStore &store() { return m_store; }
    const QTimer &pollTimer() const { return m_pollTimer; }
    const QTimer &timelineTimer() const { return m_timelineTimer; }
    MenuBarHeader *header() const { return m_header; }

    // The sign-in state or the current user changed.
    void accountChanged();
    // The daemon's state changed.
    void daemonStatusChanged();
    // The periodic reload (what the poll timer runs).
    void poll();
    // The header's refresh.
    void refreshNow();

Q_SIGNALS:
    void openAppRequested();
    void openSettingsRequested();
    void openSessionRequested(const QString &sessionId, bool newWindow);
    void showAllSessionsRequested();
    void openCommandRequested(qint64 commandId);
    void showAllCommandsRequested();
    void fixDaemonRequested();
    void quitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<qint64> visibleAccountId() const;
    bool polls() const;
    void setPanelVisible(bool visible);
    void scheduleChanged();
    void refresh(qint64 accountId);
    // Builds the body for the sign-in state unless it shows that state already.
    void rebuild(bool evenIfUnchanged = false);
    void rebuildCards();
    void placeCardsInFocusOrder(QWidget *cards);
    QDateTime now() const;
    void buildSignedOut(QWidget *body);
    void buildSignedIn(QWidget *body);
    // Every place the panel leads to closes the panel first, as a menu closes once an item is
    // chosen: a child's request closes the window, then the panel emits its own.
    template<typename Sender, typename... Args>
    void closeAndForward(Sender *sender, void (Sender::*request)(Args...),
                         void (MenuBarContentView::*forward)(Args...));

    MenuBarContext m_context;
    MenuBarStore m_store;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_body;
    QPointer<MenuBarHeader> m_header;
    QPointer<QScrollArea> m_scroll;
    QPointer<MenuBarFooter> m_footer;
    QTimer m_pollTimer;
    QTimer m_timelineTimer;
    bool m_visible = false;
    std::optional<qint64> m_lastAccountId;
    std::optional<qint64> m_scheduledAccountId;
    bool m_signedInShown = false;
};
