#pragma once

#include "UI/ContentUnavailableView.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class MacAppModel;
class QStackedLayout;
struct MacAccountStatus;

// What the account status allows an admin page to show. The gate fails closed: only a known
// administrator sees content; an unknown (not yet fetched, failed or reset) status shows the
// skeleton, and a known non-administrator the "Admins Only" notice.
enum class AdminAccess { Unknown, NotAdmin, Admin };
AdminAccess adminAccess(const std::optional<MacAccountStatus> &account);

// The notice shown to a signed-in user who is not an administrator; it offers no action.
class AdminOnlyView : public ContentUnavailableView
{
    Q_OBJECT

public:
    explicit AdminOnlyView(QWidget *parent = nullptr);
};

// Holds an admin page's content behind the account status: the skeleton, the notice or the
// content, switched the moment the status changes. The page asks it whether it may load or
// change anything (isAdmin) and follows accessChanged.
class AdminGate : public QWidget
{
    Q_OBJECT

public:
    AdminGate(MacAppModel &model, QWidget *content, QWidget *parent = nullptr);

    AdminAccess access() const { return m_access; }
    bool isAdmin() const { return m_access == AdminAccess::Admin; }
    // `action` as one of the page's actions (refresh, retry): it runs only while the account is an
    // administrator's, and not at all once the gate is gone.
    std::function<QCoro::Task<>()> forAdmin(std::function<QCoro::Task<>()> action);
    // Starts `action` now if the account is an administrator's and the page is shown: the loads
    // a page starts when it shows and when its access or its list changes.
    void startIfShown(std::function<QCoro::Task<>()> action) const;
    QWidget *currentView() const;

Q_SIGNALS:
    void accessChanged();

private:
    void sync();

    MacAppModel &m_model;
    QStackedLayout *m_stack;
    QWidget *m_skeleton;
    AdminOnlyView *m_notice;
    QWidget *m_content;
    AdminAccess m_access = AdminAccess::Unknown;
};
