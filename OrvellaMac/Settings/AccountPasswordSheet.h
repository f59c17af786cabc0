#pragma once

#include "UI/MacSheetForm.h"

#include <QCoroTask>

class LinkedAccountsStore;
class PasswordStrengthRow;
class QLabel;
class QLineEdit;

// Sets the account's first password or changes it: the current password (only when one is
// set), the new one twice, its strength and a mismatch line. Closes itself after a save; a
// refused one shows "Couldn't Save Password" and keeps the fields. The account form opens it.
class AccountPasswordSheet : public MacSheetForm
{
    Q_OBJECT

public:
    AccountPasswordSheet(LinkedAccountsStore &store, bool hasPassword, QWidget *parent = nullptr);

    QLineEdit *currentField() const { return m_current; }
    QLineEdit *newField() const { return m_new; }
    QLineEdit *confirmField() const { return m_confirm; }
    PasswordStrengthRow *strengthRow() const { return m_strength; }
    QWidget *mismatchLine() const { return m_mismatch; }

private:
    QCoro::Task<> save();
    bool isMismatch() const;
    void updateState();

    LinkedAccountsStore &m_store;
    bool m_hasPassword;
    QLineEdit *m_current = nullptr;
    QLineEdit *m_new;
    QLineEdit *m_confirm;
    PasswordStrengthRow *m_strength;
    QWidget *m_mismatch;
};
