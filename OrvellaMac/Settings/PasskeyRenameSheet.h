#pragma once

#include "Stores/LinkedAccounts/AccountSignInData.h"
#include "UI/MacSheetForm.h"

#include <QCoroTask>

class LinkedAccountsStore;
class QLineEdit;

// Gives one passkey a new name. Busy while the store works on that passkey; closes itself
// after the rename, and shows "Couldn't Rename Passkey" when it is refused.
class PasskeyRenameSheet : public MacSheetForm
{
    Q_OBJECT

public:
    PasskeyRenameSheet(LinkedAccountsStore &store, PasskeyItem passkey, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }

private:
    QCoro::Task<> rename();
    void updateState();

    LinkedAccountsStore &m_store;
    PasskeyItem m_passkey;
    QLineEdit *m_name;
};
