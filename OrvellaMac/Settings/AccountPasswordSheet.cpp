/*
 * A sheet for setting a first password or changing the current one. It has a current-password
 * field only when one exists, plus new and confirm fields, a strength row and a mismatch warning.
 * updateState recomputes these and whether the sheet can confirm after every edit. save validates
 * again, marks the sheet busy, awaits the store's password change and accepts only on success.
 */
#include "AccountPasswordSheet.h"

#include "PasswordStrengthRow.h"

#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/PresentedError.h"
#include "UI/SymbolIcon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUuid>
#include <QVBoxLayout>

namespace {

QString sheetTitle(bool hasPassword)
{
    return hasPassword ? AccountPasswordSheet::tr("Change Password") : AccountPasswordSheet::tr("Set Password");
}

QLineEdit *secureField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // Password echo mode hides the typed characters.
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

AccountPasswordSheet::AccountPasswordSheet(LinkedAccountsStore &store, bool hasPassword, QWidget *parent)
    : MacSheetForm([hasPassword] { return sheetTitle(hasPassword); }, [hasPassword] { return sheetTitle(hasPassword); },
                   new QWidget,
                   [this](std::stop_token) { return save(); }, parent),
      m_store(store), m_hasPassword(hasPassword)
{
    setObjectName(QStringLiteral("passwordSheet"));
    setFixedWidth(440);
    auto *column = new QVBoxLayout(form());
    auto *fields = new QFormLayout;
    if (hasPassword) {
        m_current = secureField(QStringLiteral("currentPassword"), form());
        fields->addRow(QString(), m_current);
    }
    m_new = secureField(QStringLiteral("newPassword"), form());
    fields->addRow(QString(), m_new);
    m_confirm = secureField(QStringLiteral("confirmPassword"), form());
    fields->addRow(QString(), m_confirm);
    column->addLayout(fields);

    m_strength = new PasswordStrengthRow(form());
    column->addWidget(m_strength);
    m_mismatch = new QWidget(form());
    m_mismatch->setObjectName(QStringLiteral("mismatch"));
    auto *mismatchRow = Layouts::row(m_mismatch);
    const QColor red = Palette::color(Palette::danger, palette());
    auto *mark = new QLabel(m_mismatch);
    mark->setPixmap(SymbolIcon::pixmap(QStringLiteral("xmark.circle.fill"), 12, red));
    mismatchRow->addWidget(mark);
    auto *mismatchText = new QLabel(m_mismatch);
    mismatchText->setObjectName(QStringLiteral("mismatchText"));
    QPalette redText = mismatchText->palette();
    redText.setColor(QPalette::WindowText, red);
    mismatchText->setPalette(redText);
    mismatchRow->addWidget(mismatchText);
    mismatchRow->addStretch(1);
    column->addWidget(m_mismatch);

    keepTranslated([this, fields, mismatchText] {
        if (m_current)
            setRowLabel(fields, m_current, tr("Current Password"));
        m_new->setPlaceholderText(tr("At least 8 characters"));
        setRowLabel(fields, m_new, tr("New Password"));
        setRowLabel(fields, m_confirm, tr("Confirm Password"));
        mismatchText->setText(tr("Passwords do not match"));
        // The strength's word.
        updateState();
    });

    // m_current is null when no password exists, so only the existing fields are connected.
    for (QLineEdit *field : {m_current, m_new, m_confirm}) {
        if (field)
            connect(field, &QLineEdit::textChanged, this, &AccountPasswordSheet::updateState);
    }
    // Starts with every field empty, so saving is disabled.
    updateState();
}

bool AccountPasswordSheet::isMismatch() const
{
    // An empty confirm field never counts as a mismatch. New "abcdefgh" with confirm "abc" is a
    // mismatch; with confirm empty it is not.
    return !m_confirm->text().isEmpty() && m_confirm->text() != m_new->text();
}

void AccountPasswordSheet::updateState()
{
    const QString password = m_new->text();
    m_strength->setVisible(!password.isEmpty());
    m_strength->setStrength(AccountPassword::passwordStrength(password));
    m_mismatch->setVisible(isMismatch());
    // With no current password, new "secret12" and confirm "secret12" give 8 characters, so saving
    // is allowed. New "secret1" has 7 and is refused.
    const bool canSave = (!m_hasPassword || !m_current->text().isEmpty())
        && AccountPassword::characterCount(password) >= 8 && !m_confirm->text().isEmpty() && !isMismatch();
    setCanConfirm(canSave);
}

QCoro::Task<> AccountPasswordSheet::save()
{
    const QString newPassword = m_new->text();
    // Validated again at save time. A problem is shown in an alert and the sheet stays open and
    // not busy.
    if (const auto problem = AccountPassword::validatePasswordChange(newPassword, m_confirm->text())) {
        showErrorAlert(this, PresentedError(QUuid::createUuid(), tr("Couldn't Save Password"), *problem));
        co_return;
    }
    // Lets the code after the await tell whether the sheet was deleted, for example by
    // presentSheet closing it.
    QPointer<AccountPasswordSheet> self(this);
    setBusy(true);
    // The current password is sent only when the account has one.
    const std::optional<QString> current = m_hasPassword ? std::optional(m_current->text()) : std::nullopt;
    const bool saved = co_await alertOnFailure(m_store.changePassword(current, newPassword), this,
                                               tr("Couldn't Save Password"));
    if (!self)
        co_return;
    // Success accepts the sheet. Either way the busy state is cleared, so after a failure the user
    // can edit and try again.
    if (saved)
        accept();
    setBusy(false);
}

#include "moc_AccountPasswordSheet.cpp"
