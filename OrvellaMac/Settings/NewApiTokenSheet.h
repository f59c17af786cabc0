#pragma once

#include "UI/MacSheetForm.h"

#include <QCoroTask>

#include <functional>

class ApiTokensStore;
class QComboBox;
class QLineEdit;

// Names a new personal API token and chooses its lifetime (7, 30, 90 days or a year), then
// creates it through the store. A created token is handed to onCreated, which replaces this
// sheet with the reveal sheet; a refused one shows "Couldn't Create Token" and keeps the fields.
class NewApiTokenSheet : public MacSheetForm
{
    Q_OBJECT

public:
    NewApiTokenSheet(ApiTokensStore &store, std::function<void(const QString &token)> onCreated,
                     QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *descriptionField() const { return m_description; }
    QComboBox *lifetimePicker() const { return m_lifetime; }

private:
    QCoro::Task<> create();
    void updateState();

    ApiTokensStore &m_store;
    std::function<void(const QString &)> m_onCreated;
    QLineEdit *m_name;
    QLineEdit *m_description;
    QComboBox *m_lifetime;
};
