#pragma once

#include "Stores/Teams/TeamModels.h"

#include "UI/MacSheetForm.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class TeamsStore;

// The small team sheets on MacSheetForm at 440 wide. Each confirms through one store action
// that holds the store, so it finishes even when the sheet has been closed; the sheet is
// reached only through a guarded pointer. Success closes the sheet, a failure keeps the input
// and shows the action's alert.

// Founds a team; a created team is handed to onCreated (the page selects it).
class CreateTeamSheet : public MacSheetForm
{
    Q_OBJECT

public:
    CreateTeamSheet(std::shared_ptr<TeamsStore> store, std::function<void(qint64 teamId)> onCreated,
                    QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *sloganField() const { return m_slogan; }

private:
    QCoro::Task<> create();

    std::shared_ptr<TeamsStore> m_store;
    std::function<void(qint64)> m_onCreated;
    QLineEdit *m_name;
    QLineEdit *m_slogan;
};

// Invites an e-mail address to a team.
class InviteMemberSheet : public MacSheetForm
{
    Q_OBJECT

public:
    InviteMemberSheet(std::shared_ptr<TeamsStore> store, qint64 teamId, const QString &teamName,
                      QWidget *parent = nullptr);

    QLineEdit *emailField() const { return m_email; }

private:
    QCoro::Task<> send();

    std::shared_ptr<TeamsStore> m_store;
    qint64 m_teamId;
    QLineEdit *m_email;
};

// Changes what the user shares with a team; "Save" only once a switch differs from the start.
class SharingSettingsSheet : public MacSheetForm
{
    Q_OBJECT

public:
    SharingSettingsSheet(std::shared_ptr<TeamsStore> store, qint64 teamId, TeamSharingSettings initial,
                         QWidget *parent = nullptr);

    QCheckBox *quotaSwitch() const { return m_quota; }
    QCheckBox *tokensSwitch() const { return m_tokens; }

private:
    QCoro::Task<> save();

    std::shared_ptr<TeamsStore> m_store;
    qint64 m_teamId;
    TeamSharingSettings m_initial;
    QCheckBox *m_quota;
    QCheckBox *m_tokens;
};
