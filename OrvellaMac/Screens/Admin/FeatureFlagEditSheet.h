#pragma once

#include "Stores/Admin/FeatureFlagItem.h"
#include "UI/MacSheetForm.h"

#include <QCoroTask>

#include <memory>

class FeatureFlagsStore;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class StoreErrorAlert;

// Creates a flag (no id) or edits one: key (fixed once created), description, the two switches
// and the scope, whose footer names an id that does not parse. "Create"/"Save" lets the store
// save and closes on success; the store's save error is shown under the mode's title.
class FeatureFlagEditSheet : public MacSheetForm
{
    Q_OBJECT

public:
    FeatureFlagEditSheet(FeatureFlagsStore &store, const FeatureFlagDraft &draft, QWidget *parent = nullptr);
    ~FeatureFlagEditSheet() override;

    FeatureFlagDraft draft() const;
    QLineEdit *keyField() const { return m_key; }
    QLineEdit *descriptionField() const { return m_description; }
    QAbstractButton *enabledSwitch() const { return m_enabled; }
    QAbstractButton *globalSwitch() const { return m_global; }
    QLineEdit *scopeField() const { return m_scope; }
    QLabel *scopeFooter() const { return m_footer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> save();
    void updateState();

    FeatureFlagsStore &m_store;
    std::optional<qint64> m_id;
    QLineEdit *m_key;
    QLineEdit *m_description;
    QAbstractButton *m_enabled;
    QAbstractButton *m_global;
    QLineEdit *m_scope;
    QLabel *m_footer;
    std::unique_ptr<StoreErrorAlert> m_errorAlert;
};
