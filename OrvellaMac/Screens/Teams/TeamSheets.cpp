/*
 * Implements three form sheets on MacSheetForm: founding a team, inviting an e-mail address, and
 * changing the user's sharing settings. Each constructor fills form() with inputs, sets their
 * translated labels through keepTranslated, and enables confirming only while a TeamFormRules
 * check passes, rerunning it on every edit and once at the start. Each confirm callback builds a
 * store action from copies of the store and the current input and hands it to confirmThrough,
 * which marks the sheet busy, awaits the action through alertOnFailure and closes the sheet only
 * on success.
 */
#include "TeamSheets.h"

#include "Stores/Teams/TeamFormRules.h"
#include "Stores/Teams/TeamsStore.h"
#include "UI/ErrorAlert.h"
#include "UI/Labels.h"
#include "UI/SharedVocabulary.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The width all three sheets are fixed to.
constexpr int kSheetWidth = 440;

QLineEdit *field(const char *name)
{
    auto *edit = new QLineEdit;
    // Names are converted from Latin-1, so callers pass plain ASCII literals.
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Runs a sheet's store action: the sheet is busy meanwhile, a failure shows its alert over the
// sheet, success closes it. The action holds the store and may outlive the sheet.
QCoro::Task<> confirmThrough(QPointer<MacSheetForm> sheet, std::function<QCoro::Task<>()> action, QString failureTitle)
{
    // Runs before the first suspension, while the caller's sheet is still alive; after the await
    // it may be gone, hence the check below.
    sheet->setBusy(true);
    const bool done = co_await alertOnFailure(action(), sheet, std::move(failureTitle));
    if (!sheet)
        co_return;
    sheet->setBusy(false);
    // On failure the sheet stays open with busy cleared and its input kept.
    if (done)
        sheet->accept();
}

// Founds the team and hands it over before the sheet closes.
QCoro::Task<> createAndHandOver(std::shared_ptr<TeamsStore> store, QString name, QString slogan,
                                std::function<void(qint64)> onCreated)
{
    const std::optional<TeamListItem> created = co_await store->createTeam(name, slogan);
    // An empty result skips onCreated.
    if (created && onCreated)
        onCreated(created->id);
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
    // Rows start with empty labels; setRowLabel fills them in the translation callback.
    layout->addRow(QString(), m_name);
    layout->addRow(QString(), m_slogan);
    QLabel *note = Labels::secondary(Labels::wrapping(Labels::plain({})));
    layout->addRow(note);
    keepTranslated([this, layout, note] {
        m_name->setPlaceholderText(tr("Acme Platform"));
        m_slogan->setPlaceholderText(tr("Optional"));
        setRowLabel(layout, m_name, SharedVocabulary::name());
        setRowLabel(layout, m_slogan, tr("Slogan"));
        note->setText(tr("You'll lead the team and can invite members once it exists."));
    });
    // Only the name gates confirming; the slogan is optional and unchecked. The call below sets
    // the state for the empty field at the start.
    const auto update = [this] { setCanConfirm(TeamFormRules::isUsableTeamName(m_name->text())); };
    connect(m_name, &QLineEdit::textChanged, this, update);
    update();
}

QCoro::Task<> CreateTeamSheet::create()
{
    return confirmThrough(this,
                          [store = m_store, name = m_name->text().trimmed(), slogan = m_slogan->text(),
                           onCreated = m_onCreated] { return createAndHandOver(store, name, slogan, onCreated); },
                          tr("Couldn't Create the Team"));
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
    // Hints input methods toward e-mail characters only.
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    layout->addRow(QString(), m_email);
    QLabel *note = Labels::secondary(Labels::wrapping(Labels::plain({})));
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
    // The address is trimmed when confirm is pressed and copied into the action.
    return confirmThrough(this, [store = m_store, teamId = m_teamId, email = m_email->text().trimmed()] {
        return store->invite(teamId, email);
    }, tr("Couldn't Send the Invitation"));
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
    // Each switch starts from the settings passed in, which are also kept in m_initial for the
    // comparison below.
    m_quota->setChecked(initial.shareQuota);
    layout->addWidget(m_quota);
    QLabel *quotaNote = Labels::secondary(Labels::wrapping(Labels::plain({})));
    layout->addWidget(quotaNote);
    m_tokens = new QCheckBox;
    m_tokens->setObjectName(QStringLiteral("shareTokensSwitch"));
    m_tokens->setChecked(initial.shareTokenCount);
    layout->addWidget(m_tokens);
    QLabel *tokensNote = Labels::secondary(Labels::wrapping(Labels::plain({})));
    layout->addWidget(tokensNote);
    keepTranslated([this, quotaNote, tokensNote] {
        m_quota->setText(tr("Share quota"));
        quotaNote->setText(tr("Teammates see how much of your Claude 5-hour and weekly limits is left."));
        m_tokens->setText(tr("Share token usage"));
        tokensNote->setText(tr("Your tokens and cost count toward the team's totals and appear on its leaderboard."));
    });
    const auto update = [this] {
        // Both current states are compared with m_initial, so toggling a switch and then back to
        // its start disables Save again.
        setCanConfirm(TeamFormRules::sharingChanged(m_initial, m_quota->isChecked(), m_tokens->isChecked()));
    };
    connect(m_quota, &QCheckBox::toggled, this, update);
    connect(m_tokens, &QCheckBox::toggled, this, update);
    update();
}

QCoro::Task<> SharingSettingsSheet::save()
{
    // Captures the switch states at confirm time; the store call sends both, not only the one that
    // changed.
    return confirmThrough(this, [store = m_store, teamId = m_teamId, quota = m_quota->isChecked(),
                                 tokens = m_tokens->isChecked()] { return store->updateSharing(teamId, quota, tokens); },
                          tr("Couldn't Save Sharing Settings"));
}

#include "moc_TeamSheets.cpp"
