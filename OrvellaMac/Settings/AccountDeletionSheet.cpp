/*
 * A modal sheet that deletes the signed-in account through LinkedAccountsStore once the user types
 * their login exactly. The store's isDeletingAccount drives updateState, which disables the form
 * and Cancel, shows the busy indicator, and enables Delete only when the typed text matches.
 * reject and closeEvent refuse to close while a deletion runs. After a successful deletion, the
 * sheet accepts and then calls onDeleted.
 */
#include "AccountDeletionSheet.h"

#include "SettingsSection.h"
#include "SettingsSwitch.h"

#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "UI/BusyIndicator.h"
#include "UI/DestructiveButton.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

AccountDeletionSheet::AccountDeletionSheet(LinkedAccountsStore &store, QString login,
                                           std::function<void()> onDeleted, QWidget *parent)
    : SheetDialog(parent), m_store(store), m_login(std::move(login)), m_onDeleted(std::move(onDeleted))
{
    setObjectName(QStringLiteral("deleteAccountSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(460);
    auto *layout = Layouts::column(this, -1, QMargins(0, 0, 0, 12));
    auto *heading = Labels::plain(QString(), this);
    heading->setAccessibleDescription(QStringLiteral("heading"));
    QFont headingFont = heading->font();
    // The heading is 1.25 times the default size: 13 pt becomes 16.25 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setContentsMargins(20, 20, 20, 8);
    layout->addWidget(heading);

    m_form = new QWidget(this);
    auto *formLayout = Layouts::column(m_form, -1, QMargins(20, 0, 20, 0));
    const QColor red = Palette::color(Palette::danger, palette());

    auto *warningSection = new SettingsSection;
    auto *warning = new QWidget;
    auto *warningRow = Layouts::row(warning);
    auto *warningIcon = new QLabel(warning);
    warningIcon->setPixmap(SymbolIcon::pixmap(QStringLiteral("exclamationmark.triangle.fill"), 16, red));
    warningRow->addWidget(warningIcon, 0, Qt::AlignTop);
    auto *warningText = Labels::plain(QString(), warning);
    warningText->setWordWrap(true);
    warningRow->addWidget(warningText, 1);
    warningSection->addRow(warning);
    formLayout->addWidget(warningSection);

    auto *immediateSection = new SettingsSection;
    auto *immediateRow = new QWidget;
    auto *immediateLayout = Layouts::row(immediateRow);
    auto *immediateTexts = new QVBoxLayout;
    auto *immediateTitle = Labels::plain(QString(), immediateRow);
    immediateTexts->addWidget(immediateTitle);
    m_immediateDetail = Labels::plain(QString(), immediateRow);
    m_immediateDetail->setObjectName(QStringLiteral("immediateDetail"));
    m_immediateDetail->setWordWrap(true);
    // Secondary text uses the palette's placeholder colour.
    m_immediateDetail->setForegroundRole(QPalette::PlaceholderText);
    immediateTexts->addWidget(m_immediateDetail);
    immediateLayout->addLayout(immediateTexts, 1);
    m_immediate = new SettingsSwitch(QString(), immediateRow);
    m_immediate->setObjectName(QStringLiteral("deleteImmediately"));
    immediateLayout->addWidget(m_immediate);
    immediateSection->addRow(immediateRow);
    formLayout->addWidget(immediateSection);

    // "Type <login> to confirm:" with the login in bold, as one sentence so that a language can
    // place the login where its word order needs it. The login is escaped and kept whole, so
    // whatever it holds reads exactly as it must be typed.
    auto *confirmHeader = new QLabel(m_form);
    confirmHeader->setObjectName(QStringLiteral("confirmPrompt"));
    confirmHeader->setTextFormat(Qt::RichText);
    confirmHeader->setWordWrap(true);
    formLayout->addWidget(confirmHeader);
    m_confirmation = new QLineEdit(m_form);
    m_confirmation->setObjectName(QStringLiteral("confirmUsername"));
    // The placeholder shows the login, so the text to type is visible while the field is empty.
    m_confirmation->setPlaceholderText(m_login);
    m_confirmation->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    formLayout->addWidget(m_confirmation);
    layout->addWidget(m_form, 1);

    m_progress = new BusyIndicator(16, this);
    m_progress->setObjectName(QStringLiteral("deletingIndicator"));
    m_delete = new DestructiveButton(QString(), this);
    m_delete->setObjectName(QStringLiteral("deleteAccountButton"));
    // addFormFooter places the indicator and the delete button and returns the cancel button.
    m_cancel = addFormFooter(layout, m_progress, m_delete);

    connect(m_cancel, &QPushButton::clicked, this, &AccountDeletionSheet::reject);
    // Deletion runs as a detached coroutine, so the click handler returns at once while the store
    // works.
    connect(m_delete, &QPushButton::clicked, this, [this] { startDetached([this] { return deleteAccount(); }); });
    connect(m_confirmation, &QLineEdit::textChanged, this, &AccountDeletionSheet::updateState);
    connect(m_immediate, &SettingsSwitch::toggled, this, &AccountDeletionSheet::updateState);
    // Listening to the store makes the sheet lock and unlock as the deletion starts and ends.
    connect(&m_store, &LinkedAccountsStore::isDeletingAccountChanged, this, &AccountDeletionSheet::updateState);
    keepTranslated([=, this] {
        setWindowTitle(tr("Delete Account"));
        heading->setText(windowTitle());
        warningText->setText(
            tr("All your data, including command history, coding activity and settings, will be deleted."));
        immediateTitle->setText(tr("Delete immediately"));
        m_immediate->setText(tr("Delete immediately"));
        // white-space: pre keeps the login on one line with its spaces as typed, and escaping
        // makes a login such as "<b>" read literally.
        const QString login = QStringLiteral("<b style=\"white-space: pre\">%1</b>").arg(m_login.toHtmlEscaped());
        confirmHeader->setText(tr("Type %1 to confirm:").arg(login));
        m_confirmation->setAccessibleName(tr("Username"));
        m_cancel->setText(SharedVocabulary::cancel());
        m_delete->setText(tr("Delete Account"));
        // The detail under the switch.
        updateState();
    });
}

bool AccountDeletionSheet::isConfirmed() const
{
    // Exact and case-sensitive, with no trimming: "alice " or "Alice" does not match "alice".
    return m_confirmation->text() == m_login;
}

void AccountDeletionSheet::updateState()
{
    const bool deleting = m_store.isDeletingAccount();
    // Chosen from the switch's state, so this text is refreshed on each toggle.
    m_immediateDetail->setText(m_immediate->isChecked()
                                   ? tr("Skip the 30-day grace period. This action cannot be undone.")
                                   : tr("Your account is deleted after 30 days. Sign in before then to cancel."));
    // While deleting, the whole form and Cancel are disabled, so neither the login nor the switch
    // can change mid-request.
    m_form->setEnabled(!deleting);
    m_cancel->setEnabled(!deleting);
    m_progress->setVisible(deleting);
    m_delete->setEnabled(isConfirmed() && !deleting);
}

QCoro::Task<> AccountDeletionSheet::deleteAccount()
{
    // Guards a repeated click or a stale confirmation: nothing starts unless the text still
    // matches and no deletion is running.
    if (!isConfirmed() || m_store.isDeletingAccount())
        co_return;
    // The sheet may be destroyed while the deletion is awaited; self becomes null then, and the
    // callback is copied out so it stays callable.
    QPointer<AccountDeletionSheet> self(this);
    const std::function<void()> onDeleted = m_onDeleted;
    // The switch value is read before the await. A false result ends here with the sheet left
    // open.
    if (!co_await alertOnFailure(m_store.deleteAccount(m_immediate->isChecked()), this, tr("Couldn't Delete Account")))
        co_return;
    // The sheet closes first; then the user is signed out.
    if (self)
        accept();
    if (onDeleted)
        onDeleted();
}

// Cancel is disabled during deletion, but Escape still calls reject, so the request is refused
// here as well.
void AccountDeletionSheet::reject()
{
    if (m_store.isDeletingAccount())
        return;
    QDialog::reject();
}

void AccountDeletionSheet::closeEvent(QCloseEvent *event)
{
    // The window's own close request is ignored while the deletion runs.
    if (m_store.isDeletingAccount()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

#include "moc_AccountDeletionSheet.cpp"
