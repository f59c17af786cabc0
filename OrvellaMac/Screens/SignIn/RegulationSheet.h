#pragma once

#include "Services/RegulationChallenge.h"
#include "UI/PresentedError.h"
#include "UI/SheetDialog.h"

#include <optional>

class AuthService;
class GraphQLClient;
class QCheckBox;
class QLabel;
class QPushButton;

// The employment-verification sheet for one regulation challenge: the user confirms a level
// below the threshold, or states one at or above it and may then delete the account. The main
// window presents it for the first pending challenge and owns it while it is shown.
class RegulationSheet : public SheetDialog
{
    Q_OBJECT

public:
    enum class Step { Question, Blocked };

    RegulationSheet(RegulationChallenge challenge, GraphQLClient &network, AuthService &auth, QWidget *parent = nullptr);

    Step step() const { return m_step; }
    bool isDeleting() const { return m_isDeleting; }
    const std::optional<PresentedError> &presentedError() const { return m_error; }

    void confirm();
    void deleteAccount();
    // The consequence of a deletion for the current switch.
    QString consequenceText() const;
    void reject() override;

Q_SIGNALS:
    // The deletion confirmation dialog was shown (tests answer it).
    void deletionConfirmationShown();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildQuestion();
    QWidget *buildBlocked();
    void showBlocked();
    void askToDelete();
    void finishConfirm(const std::exception_ptr &error);
    void finishDelete(const std::exception_ptr &error, bool immediate);
    void showError(PresentedError error);
    void updateControls();
    void fitHeight();
    void setTexts();

    RegulationChallenge m_challenge;
    GraphQLClient &m_network;
    AuthService &m_auth;

    QWidget *m_question;
    QWidget *m_blocked;
    QPushButton *m_dismiss;
    QPushButton *m_confirmAnswer;
    QPushButton *m_blockAnswer;
    QWidget *m_deletionRow;
    QCheckBox *m_deletesImmediately;
    QLabel *m_consequence;
    QPushButton *m_deleteButton;

    Step m_step = Step::Question;
    bool m_isSubmitting = false;
    bool m_isDeleting = false;
    std::optional<PresentedError> m_error;
};
