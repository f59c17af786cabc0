/*
 * A sheet with one name field that renames a single passkey through the linked-accounts store.
 * updateState enables Rename only for a trimmed name that is non-empty and differs from the
 * current one, and marks the sheet busy while the store reports that passkey's id as busy.
 * rename() repeats that check, awaits the store through alertOnFailure, and closes the sheet only
 * on success if the sheet still exists.
 */
#include "PasskeyRenameSheet.h"

#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "UI/ErrorAlert.h"
#include "UI/SharedVocabulary.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

PasskeyRenameSheet::PasskeyRenameSheet(LinkedAccountsStore &store, PasskeyItem passkey, QWidget *parent)
    : MacSheetForm([] { return tr("Rename Passkey"); }, [] { return tr("Rename"); }, new QWidget,
                   [this](std::stop_token) { return rename(); }, parent),
      m_store(store), m_passkey(std::move(passkey))
{
    setObjectName(QStringLiteral("renamePasskeySheet"));
    setFixedWidth(400);
    auto *fields = new QFormLayout(form());
    // The field starts with the current name, so Rename starts disabled until the name is edited.
    m_name = new QLineEdit(m_passkey.name, form());
    m_name->setObjectName(QStringLiteral("passkeyName"));
    fields->addRow(QString(), m_name);
    keepTranslated([this, fields] { setRowLabel(fields, m_name, SharedVocabulary::name()); });
    connect(m_name, &QLineEdit::textChanged, this, &PasskeyRenameSheet::updateState);
    connect(&m_store.changes(), &StoreMutations::busyIdsChanged, this, &PasskeyRenameSheet::updateState);
    updateState();
}

void PasskeyRenameSheet::updateState()
{
    const QString trimmed = m_name->text().trimmed();
    setCanConfirm(!trimmed.isEmpty() && trimmed != m_passkey.name);
    setBusy(m_store.changes().isBusy(m_passkey.id));
}

QCoro::Task<> PasskeyRenameSheet::rename()
{
    const QString trimmed = m_name->text().trimmed();
    // The same rule as updateState is checked again, so an empty or unchanged name never reaches
    // the store.
    if (trimmed.isEmpty() || trimmed == m_passkey.name)
        co_return;
    QPointer<PasskeyRenameSheet> self(this);
    if (co_await alertOnFailure(m_store.renamePasskey(m_passkey, trimmed), this, tr("Couldn't Rename Passkey")) && self)
        accept();
}

#include "moc_PasskeyRenameSheet.cpp"
