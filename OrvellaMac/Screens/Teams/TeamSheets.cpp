#include "TeamSheets.h"

#include "Stores/StoreError.h"
#include "Stores/Teams/TeamFormRules.h"
#include "Stores/Teams/TeamsStore.h"
#include "UI/ErrorAlert.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kSheetWidth = 440;

QLabel *footer()
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLineEdit *field(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Shows a failed action over the sheet, unless the sheet is gone or the action was cancelled.
void reportFailure(QWidget *sheet, const QString &title, const std::exception_ptr &failure)
{
    if (sheet && !isCancellationError(failure))
        showErrorAlert(sheet, PresentedError::fromFailure(title, failure));
}

} // namespace

CreateTeamSheet::CreateTeamSheet(std::shared_ptr<TeamsStore> store, std::function<void(qint64)> onCreated,
                                 QWidget *parent)
    : MacSheetForm([] { return tr("New Team"); }, [] { return tr("Create Team"); }, new QWidget,
                   [this](std::stop_token) { return create(); }, parent)
    , m_store(std::move(store))
    , m_onCreated(std::move(onCreated))
{
    setObjectName(QStringLiteral("createTeamSheet"));
    setFixedWidth(kSheetWidth);
    auto *layout = new QFormLayout(form());
    m_name = field("teamNameField");
    m_slogan = field("teamSloganField");
    layout->addRow(QString(), m_name);
    layout->addRow(QString(), m_slogan);
    QLabel *note = footer();
    layout->addRow(note);
    keepTranslated([this, layout, note] {
        m_name->setPlaceholderText(tr("Acme Platform"));
        m_slogan->setPlaceholderText(tr("Optional"));
        setRowLabel(layout, m_name, tr("Name"));
        setRowLabel(layout, m_slogan, tr("Slogan"));
        note->setText(tr("You'll lead the team and can invite members once it exists."));
    });
    const auto update = [this] { setCanConfirm(TeamFormRules::isUsableTeamName(m_name->text())); };
    connect(m_name, &QLineEdit::textChanged, this, update);
    update();
}

QCoro::Task<> CreateTeamSheet::create()
{
    QPointer<CreateTeamSheet> self(this);
    const std::shared_ptr<TeamsStore> store = m_store;
    const std::function<void(qint64)> onCreated = m_onCreated;
    const QString name = m_name->text().trimmed();
    const QString slogan = m_slogan->text();
    setBusy(true);
    std::optional<TeamListItem> created;
    try {
        created = co_await store->createTeam(name, slogan);
    } catch (...) {
        if (self)
            self->setBusy(false);
        reportFailure(self, tr("Couldn't Create the Team"), std::current_exception());
        co_return;
    }
    if (created && onCreated)
        onCreated(created->id);
    if (self) {
        self->setBusy(false);
        self->accept();
    }
}

InviteMemberSheet::InviteMemberSheet(std::shared_ptr<TeamsStore> store, qint64 teamId, const QString &teamName,
                                     QWidget *parent)
    : MacSheetForm([teamName] { return tr("Invite to %1").arg(teamName); }, [] { return tr("Send Invitation"); },
                   new QWidget,
                   [this](std::stop_token) { return send(); }, parent)
    , m_store(std::move(store))
    , m_teamId(teamId)
{
    setObjectName(QStringLiteral("inviteMemberSheet"));
    setFixedWidth(kSheetWidth);
    // The heading carries the team's name: plain text, never markup.
    if (auto *heading = findChild<QLabel *>(QStringLiteral("sheetTitle")))
        heading->setTextFormat(Qt::PlainText);
    auto *layout = new QFormLayout(form());
    // A sample address at the domain reserved for documentation.
    m_email = field("inviteEmailField");
    m_email->setPlaceholderText(QStringLiteral("name@example.com"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    layout->addRow(QString(), m_email);
    QLabel *note = footer();
    layout->addRow(note);
    keepTranslated([this, layout, note] {
        setRowLabel(layout, m_email, tr("Email"));
        note->setText(tr("They'll get an email with a link to join. Invitations expire after a while."));
    });
    const auto update = [this] { setCanConfirm(TeamFormRules::isInvitableEmail(m_email->text())); };
    connect(m_email, &QLineEdit::textChanged, this, update);
    update();
}

QCoro::Task<> InviteMemberSheet::send()
{
    QPointer<InviteMemberSheet> self(this);
    const std::shared_ptr<TeamsStore> store = m_store;
    const QString email = m_email->text().trimmed();
    setBusy(true);
    const bool sent = co_await alertOnFailure(store->invite(m_teamId, email), self, tr("Couldn't Send the Invitation"));
    if (!self)
        co_return;
    self->setBusy(false);
    if (sent)
        self->accept();
}

SharingSettingsSheet::SharingSettingsSheet(std::shared_ptr<TeamsStore> store, qint64 teamId,
                                           TeamSharingSettings initial, QWidget *parent)
    : MacSheetForm([] { return tr("My Sharing Settings"); }, [] { return tr("Save"); }, new QWidget,
                   [this](std::stop_token) { return save(); }, parent)
    , m_store(std::move(store))
    , m_teamId(teamId)
    , m_initial(initial)
{
    setObjectName(QStringLiteral("sharingSettingsSheet"));
    setFixedWidth(kSheetWidth);
    auto *layout = new QVBoxLayout(form());
    m_quota = new QCheckBox;
    m_quota->setObjectName(QStringLiteral("shareQuotaSwitch"));
    m_quota->setChecked(initial.shareQuota);
    layout->addWidget(m_quota);
    QLabel *quotaNote = footer();
    layout->addWidget(quotaNote);
    m_tokens = new QCheckBox;
    m_tokens->setObjectName(QStringLiteral("shareTokensSwitch"));
    m_tokens->setChecked(initial.shareTokenCount);
    layout->addWidget(m_tokens);
    QLabel *tokensNote = footer();
    layout->addWidget(tokensNote);
    keepTranslated([this, quotaNote, tokensNote] {
        m_quota->setText(tr("Share quota"));
        quotaNote->setText(tr("Teammates see how much of your Claude 5-hour and weekly limits is left."));
        m_tokens->setText(tr("Share token usage"));
        tokensNote->setText(tr("Your tokens and cost count toward the team's totals and appear on its leaderboard."));
    });
    const auto update = [this] {
        setCanConfirm(TeamFormRules::sharingChanged(m_initial, m_quota->isChecked(), m_tokens->isChecked()));
    };
    connect(m_quota, &QCheckBox::toggled, this, update);
    connect(m_tokens, &QCheckBox::toggled, this, update);
    update();
}

QCoro::Task<> SharingSettingsSheet::save()
{
    QPointer<SharingSettingsSheet> self(this);
    const std::shared_ptr<TeamsStore> store = m_store;
    const bool quota = m_quota->isChecked();
    const bool tokens = m_tokens->isChecked();
    setBusy(true);
    const bool saved =
        co_await alertOnFailure(store->updateSharing(m_teamId, quota, tokens), self, tr("Couldn't Save Sharing Settings"));
    if (!self)
        co_return;
    self->setBusy(false);
    if (saved)
        self->accept();
}

#include "moc_TeamSheets.cpp"
