#pragma once

#include "App/Navigation/MacNavigator.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <optional>

class MacEnvironment;
class QHBoxLayout;
class QLabel;
class QMenu;
class UserAvatarView;

// The account control at the foot of the sidebar: the signed-in user's avatar, login and plan.
// A click selects the Account screen; its context menu reaches the public profile, the plan
// and billing screen, the Account settings and the sign-out confirmation. Owned by the sidebar.
class SidebarAccountChip : public QFrame
{
    Q_OBJECT

public:
    SidebarAccountChip(MacEnvironment &environment, std::function<MacNavigator()> navigator, QWidget *parent = nullptr);

    QString login() const;
    // "Pro", "Free", or none while the account status is unknown.
    std::optional<QString> planWord() const;
    bool isSelected() const;
    // The account menu, parented to the chip; the caller shows or deletes it.
    QMenu *accountMenu();

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refresh();
    void rebuildAvatar();

    MacEnvironment &m_environment;
    std::function<MacNavigator()> m_navigator;
    QHBoxLayout *m_layout;
    QPointer<UserAvatarView> m_avatar;
    QLabel *m_name;
    QLabel *m_plan;
    std::optional<QUrl> m_avatarUrl;
    QString m_avatarName;
};
