#include "App/Navigation/MacSheet.h"
#include "App/Shell/Hosts/SheetHost.h"
#include "Screens/Admin/FeatureFlagEditSheet.h"
#include "Screens/SessionSummary/ShareSessionImageSheet.h"
#include "Screens/ShellAliases/ShellAliasImportSheet.h"
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/RegulationSheet.h"
#include "Screens/Teams/TeamSheets.h"
#include "Settings/AccountDeletionSheet.h"
#include "Settings/AccountPasswordSheet.h"
#include "Settings/LoginItemService.h"
#include "Settings/ApiTokenRevealSheet.h"
#include "Settings/NewApiTokenSheet.h"
#include "Settings/NewWebhookSheet.h"
#include "Settings/PasskeyRenameSheet.h"
#include "Settings/SettingsContext.h"
#include "Settings/SettingsWindow.h"
#include "Settings/WebhookDetailsSheet.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "Stores/Integrations/ApiTokensStore.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "Stores/LinkedAccounts/AccountActions.h"
#include "Stores/LinkedAccounts/LinkedAccountsStore.h"
#include "Stores/Teams/TeamsStore.h"
#include "UI/SheetDialog.h"

#include "PseudoTranslator.h"
#include "RecordingLinkLauncher.h"
#include "ShellFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace SheetKeysTests {

// Account actions that are never reached: the sheets are only typed into here.
class IdleAccountActions : public AccountActions
{
public:
    QCoro::Task<> registerPasskey(QString, std::stop_token) override { co_return; }
    QCoro::Task<> changePassword(std::optional<QString>, QString, std::stop_token) override { co_return; }
    QCoro::Task<> sendPasswordResetRequest(QString, std::stop_token) override { co_return; }
};

class IdleLoginItem : public LoginItemService
{
public:
    Status status() const override { return Status::NotRegistered; }
    void registerItem() override {}
    void unregisterItem() override {}
    void openLoginItemsSettings() override {}
};

class NoBrowser : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

// What Return does in a sheet: presses its default button, accepts the sheet, or (the e-mail
// sign-in's first field) moves on to the named field.
enum class ReturnAction { pressesDefault, accepts, focusesField };

// The stores and services the sheets are built over, and the window they are sheets of.
struct SheetsFixture
{
    SheetsFixture()
        : teams(std::make_shared<TeamsStore>(shell.client))
        , accounts(shell.client, std::make_unique<IdleAccountActions>(), 1)
        , tokens(shell.client, 1)
        , webhooks(shell.client, 1)
        , flags(shell.client)
    {
        window.setObjectName(QStringLiteral("mainWindow"));
        window.resize(800, 600);
    }

    QDialog *make(const QString &name)
    {
        AuthService &auth = shell.model->services().auth();
        if (name == QLatin1String("newTeam"))
            return new CreateTeamSheet(teams, {}, &window);
        if (name == QLatin1String("inviteMember"))
            return new InviteMemberSheet(teams, 4, QStringLiteral("Platform"), &window);
        if (name == QLatin1String("sharingSettings"))
            return new SharingSettingsSheet(teams, 4, {}, &window);
        if (name == QLatin1String("newApiToken"))
            return new NewApiTokenSheet(tokens, {}, &window);
        if (name == QLatin1String("apiTokenReveal"))
            return new ApiTokenRevealSheet(QStringLiteral("orv_0123456789abcdef"), &window);
        if (name == QLatin1String("newWebhook"))
            return new NewWebhookSheet(webhooks, &window);
        if (name == QLatin1String("webhookDetails"))
            return new WebhookDetailsSheet(webhooks, 7, {}, &window);
        if (name == QLatin1String("passkeyRename"))
            return new PasskeyRenameSheet(accounts, PasskeyItem{3, QStringLiteral("Laptop"), {}, {}}, &window);
        if (name == QLatin1String("setPassword"))
            return new AccountPasswordSheet(accounts, false, &window);
        if (name == QLatin1String("changePassword"))
            return new AccountPasswordSheet(accounts, true, &window);
        if (name == QLatin1String("deleteAccount"))
            return new AccountDeletionSheet(accounts, QStringLiteral("ada"), {}, &window);
        if (name == QLatin1String("featureFlag"))
            return new FeatureFlagEditSheet(flags, FeatureFlagDraft{}, &window);
        if (name == QLatin1String("shellAliasImport"))
            return new ShellAliasImportSheet(&window);
        if (name == QLatin1String("emailSignIn"))
            return new EmailSignInSheet(auth, browser, &window);
        if (name == QLatin1String("regulation"))
            return new RegulationSheet(RegulationChallenge::Alibaba, shell.client, auth, &window);
        if (name == QLatin1String("shareSessionImage"))
            return new ShareSessionImageSheet(SessionDetailData{}, std::nullopt, QStringLiteral("ada"), {}, &window);
        return hostSheet(name);
    }

    // The sheets the main window's sheet host builds.
    QDialog *hostSheet(const QString &name)
    {
        static const QHash<QString, MacSheet> sheets{
            {QStringLiteral("openLink"), MacSheet{MacSheet::Kind::openLink, {}}},
            {QStringLiteral("publicProfile"), MacSheet{MacSheet::Kind::publicProfile, QStringLiteral("ada")}},
            {QStringLiteral("invitations"), MacSheet{MacSheet::Kind::invitations, {}}},
            {QStringLiteral("teamInvite"), MacSheet{MacSheet::Kind::teamInvite, QStringLiteral("token")}},
            {QStringLiteral("upgradeConfirmed"), MacSheet{MacSheet::Kind::upgradeConfirmed, {}}},
        };
        const auto sheet = sheets.constFind(name);
        if (sheet == sheets.constEnd())
            return nullptr;
        return SheetHost::makeSheet(*sheet, *shell.environment, shell.navigatorFactory(), &window);
    }

    ShellFixture shell{true};
    NoBrowser browser;
    IdleLoginItem loginItem;
    std::shared_ptr<TeamsStore> teams;
    LinkedAccountsStore accounts;
    ApiTokensStore tokens;
    WebhooksStore webhooks;
    FeatureFlagsStore flags;
    QWidget window;
};

// Keys as the window system delivers them: to the window, which hands them to its focus.
void typeInto(QWidget *window, const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(window->windowHandle(), character.toLatin1());
}

void press(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}

QString fieldText(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    return {};
}

// What the user made of the first field: its text, or whether a switch is on.
QString fieldState(QWidget *field)
{
    if (auto *check = qobject_cast<QAbstractButton *>(field))
        return check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return fieldText(field);
}

// Whether a widget is drawn blanked out by a loading placeholder, so no text of it is read.
bool isRedacted(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->inherits("RedactedView"))
            return true;
    }
    return false;
}

// The texts the sheet shows that did not go through the translation: its title and those of
// its visible labels and buttons, less the ones in `data` (a login, a link) that stay as given.
QStringList untranslatedTexts(QDialog *sheet, const QStringList &data)
{
    QStringList texts;
    if (!sheet->windowTitle().isEmpty())
        texts.append(sheet->windowTitle());
    const QList<QLabel *> labels = sheet->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->isVisibleTo(sheet) && !isRedacted(label))
            texts.append(label->text());
    }
    const QList<QAbstractButton *> buttons = sheet->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisibleTo(sheet) && !isRedacted(button))
            texts.append(button->text());
    }
    QStringList bare;
    for (const QString &text : std::as_const(texts)) {
        if (!text.isEmpty() && !PseudoTranslator::isWrapped(text) && !data.contains(text))
            bare.append(text);
    }
    return bare;
}

// The texts a sheet shows as they are given, in any language: a token, a figure, commands; and
// texts of parts that translate elsewhere.
QStringList shownAsGiven(const QString &sheet)
{
    static const QHash<QString, QStringList> texts{
        {QStringLiteral("apiTokenReveal"), {QStringLiteral("orv_0123456789abcdef")}},
        {QStringLiteral("newWebhook"), {QStringLiteral("3")}},
        {QStringLiteral("shellAliasImport"),
         {QStringLiteral("zsh"), QStringLiteral("fish"), QStringLiteral("orvella alias import"),
          QStringLiteral("orvella alias import --zsh-config ~/.zshrc"),
          QStringLiteral("orvella alias import --fish-config ~/.config/fish/config.fish"),
          QStringLiteral("orvella alias import --fully-refresh")}},
    };
    if (sheet == QLatin1String("upgradeConfirmed")) {
        // The plan catalogue's feature titles.
        QStringList features;
        for (PlanFeature feature : PlanFeatures::unlockedByUpgrade())
            features.append(PlanFeatures::title(feature));
        return features;
    }
    return texts.value(sheet);
}

// The labels of the sheet's form rows, in order; a row whose field has no visible label with a
// text shows as "(none)".
QStringList formRowLabels(QDialog *sheet)
{
    QStringList labels;
    const QList<QFormLayout *> forms = sheet->findChildren<QFormLayout *>();
    for (QFormLayout *form : forms) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            if (!field || !field->widget() || !field->widget()->isVisibleTo(sheet)
                || form->itemAt(row, QFormLayout::SpanningRole))
                continue;
            const auto *label = qobject_cast<QLabel *>(form->labelForField(field->widget()));
            const bool shown = label && label->isVisibleTo(sheet) && !label->text().isEmpty();
            labels.append(shown ? label->text() : QStringLiteral("(none)"));
        }
    }
    return labels;
}

QPushButton *defaultButton(QDialog *sheet)
{
    const QList<QPushButton *> buttons = sheet->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace SheetKeysTests

using namespace SheetKeysTests;

class tst_SheetKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void typedLettersLandInTheFirstField_data() { sheets(); }
    void typedLettersLandInTheFirstField();
    void returnActs_data() { sheets(); }
    void returnActs();
    void escapeCancels_data() { sheets(); }
    void escapeCancels();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void settingsWindowCloses_data();
    void settingsWindowCloses();
    void formRowsShowTheirLabels_data();
    void formRowsShowTheirLabels();

private:
    void sheets();
    QDialog *openSheet();

    std::unique_ptr<SheetsFixture> m_fixture;
    QPointer<QDialog> m_sheet;
};

void tst_SheetKeys::init()
{
    m_fixture = std::make_unique<SheetsFixture>();
    m_fixture->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->window));
}

void tst_SheetKeys::cleanup()
{
    delete m_sheet;
    m_fixture.reset();
}

// Every sheet: the object name of its first field (empty without one), keys (a tab moves to
// the next field) that make the sheet's confirmation possible, and what Return does then.
void tst_SheetKeys::sheets()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<ReturnAction>("onReturn");
    QTest::addColumn<QString>("returnFocus");
    QTest::addColumn<bool>("escapeCloses");

    const auto pressesDefault = ReturnAction::pressesDefault;
    QTest::newRow("newTeam") << "teamNameField" << "Acme" << pressesDefault << QString() << true;
    QTest::newRow("inviteMember") << "inviteEmailField" << "ada@example.com" << pressesDefault << QString() << true;
    // Only switches: the first one has the focus, and a Space changes it so "Save" can act.
    QTest::newRow("sharingSettings") << "shareQuotaSwitch" << " " << pressesDefault << QString() << true;
    QTest::newRow("newApiToken") << "tokenName" << "CI" << pressesDefault << QString() << true;
    QTest::newRow("apiTokenReveal") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("newWebhook") << "webhookName" << "Deploys\t\thttps://example.com/hook" << pressesDefault << QString()
                                << true;
    QTest::newRow("webhookDetails") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("passkeyRename") << "passkeyName" << "Desk" << pressesDefault << QString() << true;
    QTest::newRow("setPassword") << "newPassword" << "Secret-pass-2026\tSecret-pass-2026" << pressesDefault
                                 << QString() << true;
    QTest::newRow("deleteAccount") << "confirmUsername" << "ada" << pressesDefault << QString() << true;
    QTest::newRow("featureFlag") << "flagKey" << "beta_menu" << pressesDefault << QString() << true;
    QTest::newRow("shellAliasImport") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("emailSignIn") << "emailField" << "ada@example.com" << ReturnAction::focusesField << "passwordField"
                                 << true;
    // Closes only through its own button or an answer.
    QTest::newRow("regulation") << QString() << QString() << pressesDefault << QString() << false;
    QTest::newRow("shareSessionImage") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("openLink") << "linkField" << "https://orvella.dev/users/ada/settings/webhooks/7"
                              << ReturnAction::accepts << QString() << true;
    QTest::newRow("publicProfile") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("invitations") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("teamInvite") << QString() << QString() << pressesDefault << QString() << true;
    QTest::newRow("upgradeConfirmed") << QString() << QString() << pressesDefault << QString() << true;
}

QDialog *tst_SheetKeys::openSheet()
{
    m_sheet = m_fixture->make(QString::fromLatin1(QTest::currentDataTag()));
    if (!m_sheet)
        return nullptr;
    m_sheet->open();
    // The sheet itself, not only its window's family: a sheet is a transient of the window.
    if (!QTest::qWaitFor([this] { return m_sheet && QApplication::activeWindow() == m_sheet; }))
        return nullptr;
    return m_sheet;
}

void tst_SheetKeys::typedLettersLandInTheFirstField()
{
    QFETCH(QString, firstField);
    QDialog *sheet = openSheet();
    QVERIFY(sheet);
    if (firstField.isEmpty()) {
        // A sheet with nothing to type into: Return must not be taken by another button.
        QPushButton *button = defaultButton(sheet);
        QVERIFY(button);
        QTRY_COMPARE(QApplication::focusWidget(), button);
        return;
    }
    auto *field = sheet->findChild<QWidget *>(firstField);
    QVERIFY(field);
    // The focus arrives with the sheet's activation.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    if (!SheetDialog::firstField(sheet))
        return;
    typeInto(sheet, QStringLiteral("Ab"));
    // A Space next goes into the field too: it neither presses a button of the sheet nor
    // closes it.
    press(sheet, Qt::Key_Space);
    QCOMPARE(fieldText(field), QStringLiteral("Ab "));
    QVERIFY(sheet->isVisible());
    QVERIFY(m_fixture->window.isVisible());
}

void tst_SheetKeys::returnActs()
{
    QFETCH(QString, firstField);
    QFETCH(QString, valid);
    QFETCH(ReturnAction, onReturn);
    QFETCH(QString, returnFocus);
    QDialog *sheet = openSheet();
    QVERIFY(sheet);
    if (!firstField.isEmpty())
        QTRY_COMPARE(QApplication::focusWidget(), sheet->findChild<QWidget *>(firstField));
    typeInto(sheet, valid);
    if (SheetDialog::firstField(sheet))
        QCOMPARE(fieldText(sheet->findChild<QWidget *>(firstField)), valid.section(QLatin1Char('\t'), 0, 0));

    QPushButton *button = defaultButton(sheet);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy finished(sheet, &QDialog::finished);
    if (onReturn == ReturnAction::pressesDefault) {
        QVERIFY(button);
        QVERIFY(button->isEnabled());
    }
    press(sheet, Qt::Key_Return);
    switch (onReturn) {
    case ReturnAction::pressesDefault:
        QCOMPARE(clicked.count(), 1);
        break;
    case ReturnAction::accepts:
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        break;
    case ReturnAction::focusesField:
        QCOMPARE(QApplication::focusWidget(), sheet->findChild<QWidget *>(returnFocus));
        QVERIFY(sheet->isVisible());
        break;
    }
}

void tst_SheetKeys::escapeCancels()
{
    QFETCH(bool, escapeCloses);
    // Guarded: a sheet that deletes itself once closed may be gone after the key.
    const QPointer<QDialog> sheet = openSheet();
    QVERIFY(sheet);
    QSignalSpy finished(sheet.data(), &QDialog::finished);
    press(sheet, Qt::Key_Escape);
    if (!escapeCloses) {
        QVERIFY(sheet->isVisible());
        QCOMPARE(finished.count(), 0);
        return;
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(!sheet || !sheet->isVisible());
}

void tst_SheetKeys::followsTheLanguage_data()
{
    sheets();
}

// A sheet open when the language changes stays open with what the user typed or chose, and
// shows its texts in the new language.
void tst_SheetKeys::followsTheLanguage()
{
    QFETCH(QString, firstField);
    QDialog *sheet = openSheet();
    QVERIFY(sheet);
    QWidget *field = firstField.isEmpty() ? nullptr : sheet->findChild<QWidget *>(firstField);
    if (field) {
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // A letter into a text field, a Space into a switch.
        typeInto(sheet, qobject_cast<QAbstractButton *>(field) ? QStringLiteral(" ") : QStringLiteral("Ab"));
    }
    const QString typed = field ? fieldState(field) : QString();

    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // The language change reaches the windows through the event loop.
    QTRY_VERIFY(m_sheet && PseudoTranslator::isWrapped(m_sheet->findChild<QPushButton *>()->text()));

    QVERIFY(sheet->isVisible());
    if (field)
        QCOMPARE(fieldState(field), typed);
    const QStringList bare = untranslatedTexts(sheet, shownAsGiven(QString::fromLatin1(QTest::currentDataTag())));
    QCOMPARE(bare.join(QLatin1String(" | ")), QString());
}

void tst_SheetKeys::settingsWindowCloses_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Ctrl+W") << QKeyCombination(Qt::CTRL, Qt::Key_W);
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
}

void tst_SheetKeys::settingsWindowCloses()
{
    QFETCH(QKeyCombination, key);
    SettingsContext context{*m_fixture->shell.environment, m_fixture->shell.navigatorFactory(), m_fixture->loginItem,
                            nullptr};
    QPointer<SettingsWindow> window = new SettingsWindow(context);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
    // The window deletes itself once closed.
    QTRY_VERIFY(!window);
}

// Every sheet, and the labels of its form rows: rows added with an empty label text got no
// label at all, and three password fields could not be told apart.
void tst_SheetKeys::formRowsShowTheirLabels_data()
{
    QTest::addColumn<QStringList>("labels");
    const QStringList none;
    QTest::newRow("newTeam") << QStringList{"Name", "Slogan"};
    QTest::newRow("inviteMember") << QStringList{"Email"};
    QTest::newRow("sharingSettings") << none;
    QTest::newRow("newApiToken") << QStringList{"Name", "Description", "Expires In"};
    QTest::newRow("apiTokenReveal") << none;
    QTest::newRow("newWebhook") << none;
    QTest::newRow("webhookDetails") << none;
    QTest::newRow("passkeyRename") << QStringList{"Name"};
    QTest::newRow("setPassword") << QStringList{"New Password", "Confirm Password"};
    QTest::newRow("changePassword") << QStringList{"Current Password", "New Password", "Confirm Password"};
    QTest::newRow("deleteAccount") << none;
    QTest::newRow("featureFlag") << QStringList{"Key", "Description", "Scope"};
    QTest::newRow("shellAliasImport") << none;
    QTest::newRow("emailSignIn") << none;
    QTest::newRow("regulation") << none;
    QTest::newRow("shareSessionImage") << none;
    QTest::newRow("openLink") << QStringList{"Link"};
    QTest::newRow("publicProfile") << none;
    QTest::newRow("invitations") << none;
    QTest::newRow("teamInvite") << none;
    QTest::newRow("upgradeConfirmed") << none;
}

void tst_SheetKeys::formRowsShowTheirLabels()
{
    QFETCH(QStringList, labels);
    QDialog *sheet = openSheet();
    QVERIFY(sheet);
    QCOMPARE(formRowLabels(sheet), labels);
    // Each label names its field for the keyboard and for assistive technology.
    const QList<QFormLayout *> forms = sheet->findChildren<QFormLayout *>();
    for (QFormLayout *form : forms) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            if (label && field && field->widget()->isVisibleTo(sheet) && !form->itemAt(row, QFormLayout::SpanningRole))
                QCOMPARE(qobject_cast<QLabel *>(label->widget())->buddy(), field->widget());
        }
    }
}

QTEST_MAIN(tst_SheetKeys)
#include "tst_SheetKeys.moc"
