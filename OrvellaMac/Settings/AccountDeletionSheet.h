#pragma once

#include "UI/SheetDialog.h"

#include <QCoroTask>

#include <functional>

class LinkedAccountsStore;
class QLineEdit;
class BusyIndicator;
class QPushButton;
class SettingsSwitch;
class QLabel;

// Deletes the account once the user typed its login exactly, now or after the 30-day grace
// period. While the deletion runs nothing in the sheet can be used and it cannot be closed;
// after a success it closes, then calls onDeleted (which signs the user out).
class AccountDeletionSheet : public SheetDialog
{
    Q_OBJECT

public:
    AccountDeletionSheet(LinkedAccountsStore &store, QString login, std::function<void()> onDeleted,
                         QWidget *parent = nullptr);

    QLineEdit *confirmationField() const { return m_confirmation; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *cancelButton() const { return m_cancel; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QCoro::Task<> deleteAccount();
    bool isConfirmed() const;
    void updateState();

    LinkedAccountsStore &m_store;
    QString m_login;
    std::function<void()> m_onDeleted;
    QWidget *m_form;
    SettingsSwitch *m_immediate;
    QLabel *m_immediateDetail;
    QLineEdit *m_confirmation;
    QPushButton *m_cancel;
    BusyIndicator *m_progress;
    QPushButton *m_delete;
};
