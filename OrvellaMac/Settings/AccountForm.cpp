/*
 * Builds the Account settings form from the linked-accounts store's loaded account data. The
 * constructor puts a content widget inside a LoadStateView that follows the store's account
 * resource and shows a redacted skeleton until data arrives. Each resource state change, and each
 * change of the signed-in user, rebuilds the whole loaded form. updateBusyControls then applies
 * the store's busy flags, finding controls by object name. User actions go through one sheet at a
 * time (presentSheet), self-deleting confirmation boxes, or detached store coroutines that capture
 * only the store and copied values.
 */
#include "AccountForm.h"

#include "UI/LinkButton.h"

#include "AccountDeletionSheet.h"
#include "AccountPasswordSheet.h"
#include "PasskeyRenameSheet.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SettingsSection.h"
#include "SignInMethodRow.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/AuthService.h"
#include "Services/AvatarImageSession.h"
#include "Stores/LinkedAccounts/AccountPassword.h"
#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/BusyIndicator.h"
#include "UI/DestructiveButton.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorAlert.h"
#include "UI/FormActionRow.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/Palette.h"
#include "UI/RedactedView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/SymbolIcon.h"
#include "UI/UserAvatarView.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Copies the widget's palette, changes one role and sets it back, so only this widget and its
// children take the colour.
void tint(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Used for the created and last-used dates in each passkey's detail line.
QString shortDate(const QDateTime &date)
{
    return formatDateSkeleton(date, "yMMMd");
}

// Returns a window-modal box with no buttons; callers add their own buttons, connect them and call
// open(). The title is used both as the window title and as the main text.
QMessageBox *confirmation(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &message)
{
    auto *box = new QMessageBox(icon, title, title, QMessageBox::NoButton, parent);
    box->setWindowModality(Qt::WindowModal);
    // The box deletes itself once dismissed, so callers never free it and each call makes a fresh
    // box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(message);
    // Messages carry the user's address: never interpreted as rich text.
    for (QLabel *label : box->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // Only warning boxes, the delete-passkey confirmation here, get the destructive shape.
    if (icon == QMessageBox::Warning)
        DestructiveConfirmation::shape(box);
    fitAlertWidth(box);
    return box;
}

} // namespace

AccountForm::AccountForm(LinkedAccountsStore &store, SettingsContext &context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(context)
{
    setObjectName(QStringLiteral("accountForm"));
    SettingsPaneSize::apply(this, SettingsPaneSize::accountHeight);
    auto *layout = Layouts::column(this);
    m_content = new QWidget;
    m_contentLayout = Layouts::column(m_content);
    // The LoadStateView switches between the empty preset, m_content (which receives the loaded
    // form in rebuild) and the skeleton wrapped in RedactedView.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), m_content,
                                    new RedactedView(buildSkeleton()), this);
    m_loadState->followState(&store.account());
    m_loadState->retryWithCachedLoad();
    layout->addWidget(m_loadState);
    // The View menu's Refresh reloads the account past the cache while this tab is in front.
    RefreshCommandModifier::attach(this, &store.account());

    // Owned by the form, so the alert for failed store changes exists only while the form does.
    new StoreErrorAlert(this, tr("Couldn't Update Your Account"), store.changes());
    // Every state change calls rebuild. rebuild ignores states without a value, so a reload or
    // failure keeps the last loaded form in place.
    connect(&store.account(), &LoadableResourceBase::stateChanged, this, &AccountForm::rebuild);
    // The three busy signals all lead to updateBusyControls, which reads the store's current flags
    // rather than the signal's arguments.
    connect(&store, &LinkedAccountsStore::isAddingPasskeyChanged, this, &AccountForm::updateBusyControls);
    connect(&store.changes(), &StoreMutations::busyIdsChanged, this, &AccountForm::updateBusyControls);
    connect(&store, &LinkedAccountsStore::isSendingResetChanged, this, &AccountForm::updateBusyControls);
    AuthService &auth = context.environment.model().services().auth();
    // The profile section prefers the auth service's current user over the loaded data, so a user
    // change must also redraw.
    connect(&auth, &AuthService::currentUserChanged, this, &AccountForm::rebuild);
    // Covers a resource that already holds a value before the connections above were made.
    rebuild();
}

AccountForm::~AccountForm() = default;

void AccountForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Asks for a load each time the pane is shown; startLoadIfNeeded decides whether one actually
    // starts.
    startLoadIfNeeded(m_store.account());
}

void AccountForm::rebuild()
{
    const AccountSignInData *data = m_store.account().state().value();
    // No value yet, for example while the first load is still running: m_form stays as it is,
    // possibly null.
    if (!data)
        return;
    // Replaces the current m_form in the content layout with a form built from the new data.
    PageSwap::replace(m_form, m_contentLayout, [this, data] { return buildLoadedForm(*data); });
    // Newly built widgets start enabled and visible. Without this call, an Add Passkey button
    // rebuilt while a passkey is still being added would be clickable again.
    updateBusyControls();
}

// Placeholder rows shaped like the loaded sections, shown only through RedactedView while loading.
// None of these strings are account data.
QWidget *AccountForm::buildSkeleton()
{
    auto *identity = new SettingsSection;
    identity->addLabeledRow(tr("Placeholder login"), Labels::plain(QStringLiteral("someone@example.com")));
    auto *methods = new SettingsSection(tr("Sign-In Methods"));
    methods->addLabeledRow(QStringLiteral("GitHub"), Labels::plain(QStringLiteral("placeholder")));
    methods->addLabeledRow(QStringLiteral("Google"), Labels::plain(QStringLiteral("someone@example.com")));
    auto *passkeys = new SettingsSection(tr("Passkeys"));
    passkeys->addLabeledRow(tr("My Passkey"), Labels::plain(tr("Added Jan 1, 2026")));
    auto *password = new SettingsSection(tr("Password"));
    password->addLabeledRow(tr("Password is set"), Labels::plain(tr("Change Password…")));
    return makeSettingsForm(nullptr, {identity, methods, passkeys, password});
}

QWidget *AccountForm::buildLoadedForm(const AccountSignInData &data)
{
    QWidget *form = makeSettingsForm(nullptr, {buildProfileSection(data), buildMethodsSection(data),
                                               buildPasskeysSection(data), buildPasswordSection(data),
                                               buildSecuritySection(), buildDangerSection(data)});
    form->setObjectName(QStringLiteral("loadedAccountForm"));
    return form;
}

QWidget *AccountForm::buildProfileSection(const AccountSignInData &data)
{
    // The auth service's current user wins when its fields are non-empty. A user whose login is ""
    // falls back to data.login, and an email that is present but empty falls back to data.email.
    const std::optional<User> &user = m_context.environment.model().services().auth().currentUser();
    const QString login = user && !user->login.isEmpty() ? user->login : data.login;
    const QString email = user && user->email && !user->email->isEmpty() ? *user->email : data.email;
    std::optional<QUrl> avatar;
    // The avatar is passed only for a present and valid URL; otherwise UserAvatarView gets nullopt
    // together with the login.
    if (user && user->avatarUrl) {
        const QUrl url(*user->avatarUrl);
        if (url.isValid())
            avatar = url;
    }
    auto *section = new SettingsSection;
    auto *row = new QWidget;
    auto *layout = Layouts::row(row, 12, QMargins(0, 2, 0, 2));
    layout->addWidget(new UserAvatarView(&m_context.environment.avatarImageSession(), avatar, 44, login, row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel *name = Labels::weighted(Labels::selectable(Labels::plain(login, row, QStringLiteral("profileLogin"))), QFont::Bold);
    texts->addWidget(name);
    // No email line when both sources are empty.
    if (!email.isEmpty()) {
        QLabel *mail = Labels::selectable(Labels::secondary(Labels::plain(email, row, QStringLiteral("profileEmail"))));
        texts->addWidget(mail);
    }
    layout->addLayout(texts, 1);
    section->addRow(row);
    return section;
}

QWidget *AccountForm::buildMethodsSection(const AccountSignInData &data)
{
    auto *section = new SettingsSection(tr("Sign-In Methods"));
    // With no methods, a single placeholder row is shown and the loop below adds nothing.
    if (data.methods.empty()) {
        QLabel *none = Labels::secondary(Labels::plain(tr("No linked sign-in methods."), nullptr, QStringLiteral("noMethods")));
        section->addRow(none);
    }
    for (const SignInMethod &method : data.methods)
        section->addRow(new SignInMethodRow(method));
    // The link row appears only when linkedAccountsWebURL returns a URL for this login; the
    // button's text shows that URL's host.
    if (const auto url = AccountPassword::linkedAccountsWebURL(data.login)) {
        auto *link = new LinkButton(tr("Link Another Account on %1").arg(url->host()));
        link->setObjectName(QStringLiteral("linkAnotherAccount"));
        // Copied out of the optional, which only lives inside this if, so the click lambda keeps
        // its own URL.
        const QUrl target = *url;
        connect(link, &QPushButton::clicked, this, [this, target] { m_context.environment.openURL(target); });
        section->addRow(link);
    }
    return section;
}

QWidget *AccountForm::passkeyRow(const PasskeyItem &passkey)
{
    auto *row = new QWidget;
    // Each row's name carries the passkey id. The actions button below also stores the id as a
    // property, which updateBusyControls uses to match it with the store's busy ids.
    row->setObjectName(QStringLiteral("passkey-%1").arg(passkey.id));
    auto *layout = Layouts::row(row, -1, QMargins(0, 2, 0, 2));
    auto *icon = new QLabel(row);
    icon->setPixmap(SymbolIcon::pixmap(QStringLiteral("person.badge.key.fill"), 18,
                                       Palette::color(Palette::accentIndigo, palette())));
    layout->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(Labels::plain(passkey.name, row));
    // Passkeys that were never used say so instead of showing a last-used date.
    const QString detail = passkey.lastUsedAt
        ? tr("Added %1 · Last used %2").arg(shortDate(passkey.createdAt), shortDate(*passkey.lastUsedAt))
        : tr("Added %1 · Never used").arg(shortDate(passkey.createdAt));
    QLabel *detailLabel = Labels::secondary(Labels::plain(detail, row, QStringLiteral("passkeyDetail")));
    texts->addWidget(detailLabel);
    layout->addLayout(texts, 1);

    auto *menu = new QMenu(row);
    QAction *rename = menu->addAction(tr("Rename…"));
    QAction *remove = menu->addAction(tr("Delete…"));
    // Both actions capture a copy of the passkey, so they don't point into the AccountSignInData
    // that a rebuild replaces.
    connect(rename, &QAction::triggered, this, [this, passkey] { openRenameSheet(passkey); });
    connect(remove, &QAction::triggered, this, [this, passkey] { confirmPasskeyDeletion(passkey); });
    auto *actions = new QToolButton(row);
    actions->setObjectName(QStringLiteral("passkeyActions"));
    actions->setProperty("passkeyId", passkey.id);
    actions->setIcon(SymbolIcon::icon(QStringLiteral("ellipsis.circle")));
    actions->setAutoRaise(true);
    actions->setPopupMode(QToolButton::InstantPopup);
    actions->setMenu(menu);
    actions->setAccessibleName(tr("Passkey Actions"));
    actions->setToolTip(tr("Passkey Actions"));
    layout->addWidget(actions);
    // The context menu stays available while the passkey is busy.
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the connection ends with the menu. The click point
    // is mapped from row coordinates to the global position popup() needs.
    connect(row, &QWidget::customContextMenuRequested, menu,
            [menu, row](const QPoint &point) { menu->popup(row->mapToGlobal(point)); });
    return row;
}

QWidget *AccountForm::buildPasskeysSection(const AccountSignInData &data)
{
    auto *section = new SettingsSection(tr("Passkeys"), tr("Sign in with your security key instead of a password."));
    for (const PasskeyItem &passkey : data.passkeys)
        section->addRow(passkeyRow(passkey));
    auto *addRow = new QWidget;
    auto *layout = Layouts::row(addRow, 8);
    layout->addStretch(1);
    // Its visibility is set only by updateBusyControls, which shows it while the store is adding a
    // passkey.
    auto *progress = new BusyIndicator(16, addRow);
    progress->setObjectName(QStringLiteral("addingPasskey"));
    layout->addWidget(progress);
    auto *add = new QPushButton(tr("Add Passkey…"), addRow);
    add->setObjectName(QStringLiteral("addPasskey"));
    // No button that can only fail: without an authenticator no passkey can be made here.
    add->setHidden(!m_context.passkeys);
    // The click and the detached task capture only the store pointer, so neither touches the form
    // while the passkey is added.
    LinkedAccountsStore *store = &m_store;
    connect(add, &QPushButton::clicked, this, [store] {
        startDetached([store]() -> QCoro::Task<> { co_await store->addPasskey(); });
    });
    layout->addWidget(add);
    section->addRow(addRow);
    return section;
}

QWidget *AccountForm::buildPasswordSection(const AccountSignInData &data)
{
    auto *section = new SettingsSection(tr("Password"));
    auto *row = new QWidget;
    auto *layout = Layouts::row(row, -1, QMargins(0, 2, 0, 2));
    auto *label = new QVBoxLayout;
    auto *status = new QHBoxLayout;
    status->setSpacing(8);
    auto *dot = new QLabel(row);
    dot->setObjectName(QStringLiteral("passwordDot"));
    // The property records the same flag as the dot's colour: success when a password is set,
    // muted text otherwise.
    dot->setProperty("hasPassword", data.hasPassword);
    dot->setPixmap(SymbolIcon::dot(
        Palette::color(data.hasPassword ? Palette::success : Palette::mutedText, palette()), 6));
    status->addWidget(dot);
    QLabel *statusText = Labels::plain(data.hasPassword ? tr("Password is set") : tr("No password set"), row);
    statusText->setObjectName(QStringLiteral("passwordStatus"));
    status->addWidget(statusText);
    status->addStretch(1);
    label->addLayout(status);
    label->addWidget(Labels::secondary(Labels::plain(data.hasPassword ? tr("You can sign in with your email and password")
                                                                      : tr("Add a password to sign in with your email"),
                                                     row)));
    layout->addLayout(label, 1);
    // The forgot link exists only when a password is set. emailMissing lets updateBusyControls
    // keep it disabled when there is no email, for example hasPassword true with an empty email.
    if (data.hasPassword) {
        auto *forgot = new LinkButton(tr("Forgot your password?"), row);
        forgot->setObjectName(QStringLiteral("forgotPassword"));
        forgot->setProperty("emailMissing", data.email.isEmpty());
        const QString email = data.email;
        connect(forgot, &QPushButton::clicked, this, [this, email] { confirmPasswordReset(email); });
        layout->addWidget(forgot);
    }
    auto *change = new QPushButton(data.hasPassword ? tr("Change Password…") : tr("Set Password…"), row);
    change->setObjectName(QStringLiteral("changePassword"));
    // Copied so the lambda keeps no reference to data.
    const bool hasPassword = data.hasPassword;
    connect(change, &QPushButton::clicked, this, [this, hasPassword] { openPasswordSheet(hasPassword); });
    layout->addWidget(change);
    section->addRow(row);
    return section;
}

QWidget *AccountForm::buildSecuritySection()
{
    auto *section = new SettingsSection(tr("Security"));
    auto *row = new QWidget;
    auto *layout = Layouts::row(row, 8);
    auto *log = new QPushButton(tr("Security Log"), row);
    log->setObjectName(QStringLiteral("securityLog"));
    log->setToolTip(tr("Sign-ins and other security events."));
    connect(log, &QPushButton::clicked, this, &AccountForm::openSecurityLog);
    layout->addWidget(log);
    layout->addStretch(1);
    auto *signOut = new QPushButton(tr("Sign Out…"), row);
    signOut->setObjectName(QStringLiteral("signOut"));
    signOut->setToolTip(tr("Signs Orvella out on this computer."));
    connect(signOut, &QPushButton::clicked, this, &AccountForm::confirmSignOut);
    layout->addWidget(signOut);
    section->addRow(row);
    return section;
}

QWidget *AccountForm::buildDangerSection(const AccountSignInData &data)
{
    auto *section = new SettingsSection(tr("Danger Zone"));
    const QColor red = Palette::color(Palette::danger, palette());
    tint(section->headerLabel(), QPalette::WindowText, red);
    auto *remove = new DestructiveButton(tr("Delete Account…"));
    remove->setObjectName(QStringLiteral("deleteAccount"));
    // An empty login leaves the button disabled, since the deletion sheet asks the user to type
    // the login.
    remove->setEnabled(!data.login.isEmpty());
    const QString login = data.login;
    connect(remove, &QPushButton::clicked, this, [this, login] { openDeletionSheet(login); });
    section->addRow(new FormActionRow(tr("Delete Account"),
                                      tr("Permanently delete your account and all associated data."), remove));
    return section;
}

void AccountForm::updateBusyControls()
{
    // Nothing to update before the first loaded form exists.
    if (!m_form)
        return;
    if (auto *progress = m_form->findChild<BusyIndicator *>(QStringLiteral("addingPasskey")))
        progress->setVisible(m_store.isAddingPasskey());
    if (auto *add = m_form->findChild<QPushButton *>(QStringLiteral("addPasskey")))
        add->setEnabled(!m_store.isAddingPasskey());
    // Disabled while a reset email is being sent, and always disabled when the row was built
    // without an email.
    if (auto *forgot = m_form->findChild<QPushButton *>(QStringLiteral("forgotPassword")))
        forgot->setEnabled(!m_store.isSendingReset() && !forgot->property("emailMissing").toBool());
    // Each passkey's actions button is disabled while the store's changes are busy with that
    // passkey's id. The row's context menu stays reachable.
    for (QToolButton *actions : m_form->findChildren<QToolButton *>(QStringLiteral("passkeyActions")))
        actions->setEnabled(!m_store.changes().isBusy(actions->property("passkeyId").toLongLong()));
}

void AccountForm::presentSheet(QDialog *sheet)
{
    // One sheet at a time: a new one replaces the one shown.
    if (m_sheet)
        m_sheet->close();
    // Combined with m_sheet being a QPointer, a sheet that closes deletes itself and m_sheet
    // becomes null.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    // open() returns at once; the sheet's own buttons drive what happens next.
    sheet->open();
}

void AccountForm::openPasswordSheet(bool hasPassword)
{
    presentSheet(new AccountPasswordSheet(m_store, hasPassword, this));
}

void AccountForm::openRenameSheet(const PasskeyItem &passkey)
{
    presentSheet(new PasskeyRenameSheet(m_store, passkey, this));
}

void AccountForm::openDeletionSheet(const QString &login)
{
    QPointer<AccountForm> self(this);
    MacAppModel *model = &m_context.environment.model();
    // The callback clears a pending sign-out confirmation, then signs out, the same steps as
    // signOut(). It captures the model rather than the form.
    presentSheet(new AccountDeletionSheet(m_store, login, [model] {
        if (model->isConfirmingSignOut())
            model->setIsConfirmingSignOut(false);
        model->services().auth().signOut();
    }, this));
}

void AccountForm::confirmPasskeyDeletion(const PasskeyItem &passkey)
{
    QMessageBox *box = confirmation(this, QMessageBox::Warning, tr("Delete This Passkey?"),
                                    tr("You won't be able to sign in with it anymore. This can't be undone."));
    box->setObjectName(QStringLiteral("deletePasskeyConfirmation"));
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    LinkedAccountsStore *store = &m_store;
    // The deletion runs as a detached task holding the store pointer and a copy of the passkey.
    // Cancel only closes the box.
    connect(remove, &QPushButton::clicked, this, [store, passkey] {
        startDetached([store, passkey]() -> QCoro::Task<> { co_await store->deletePasskey(passkey); });
    });
    box->open();
}

void AccountForm::confirmPasswordReset(const QString &email)
{
    QMessageBox *box = confirmation(this, QMessageBox::Question, tr("Send a Password Reset Email?"),
                                    tr("We'll send a password reset link to %1.").arg(email));
    box->setObjectName(QStringLiteral("resetConfirmation"));
    QPushButton *send = box->addButton(tr("Send Reset Email"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    LinkedAccountsStore *store = &m_store;
    // Passed to the coroutine so it can tell whether the form was destroyed during the request.
    QPointer<AccountForm> self(this);
    connect(send, &QPushButton::clicked, this, [store, self, email] { sendPasswordReset(store, self, email); });
    box->open();
}

// Takes what it needs as parameters: a lambda's captures do not live in a coroutine's frame.
QCoro::Task<> AccountForm::sendPasswordReset(LinkedAccountsStore *store, QPointer<AccountForm> self, QString email)
{
    const bool sent = co_await store->requestPasswordReset(email);
    // No follow-up box when the request reports failure, or when the form is gone and the box
    // would have no parent.
    if (!sent || !self)
        co_return;
    QMessageBox *done = confirmation(self, QMessageBox::Information, tr("Reset Email Sent"),
                                     tr("Check %1 for a link to reset your password.").arg(email));
    done->setObjectName(QStringLiteral("resetSent"));
    done->addButton(QMessageBox::Ok);
    done->open();
}

void AccountForm::confirmSignOut()
{
    QMessageBox *box = confirmation(this, QMessageBox::Question, tr("Sign out of Orvella?"),
                                    tr("You'll need to sign in again to see your data on this computer."));
    box->setObjectName(QStringLiteral("signOutConfirmation"));
    QPushButton *signOutButton = box->addButton(tr("Sign Out"), QMessageBox::DestructiveRole);
    box->addButton(QMessageBox::Cancel);
    // Only the Sign Out button signs out; Cancel just dismisses the box.
    connect(signOutButton, &QPushButton::clicked, this, &AccountForm::signOut);
    box->open();
}

void AccountForm::signOut()
{
    MacAppModel &model = m_context.environment.model();
    // A pending sign-out confirmation is cleared before signing out.
    if (model.isConfirmingSignOut())
        model.setIsConfirmingSignOut(false);
    model.services().auth().signOut();
}

void AccountForm::openSecurityLog()
{
    // Opens the audit log destination through the settings navigator.
    m_context.navigator().open(DeepLinkDestination::of(DeepLinkDestination::Kind::auditLog));
}

#include "moc_AccountForm.cpp"
