#pragma once

#include "SheetDialog.h"

class BusyIndicator;
class QLabel;
class QLineEdit;
class QPushButton;
class SecurityKeyPrompt;

// The passkey sheet: what a running security-key ceremony asks of the user (insert the key,
// touch it, enter its PIN) with a Cancel that ends the ceremony. It shows the prompt's step and
// answers it; PasskeySheetPresenter makes one per ceremony and closes it when the ceremony ends.
class PasskeySheet : public SheetDialog
{
    Q_OBJECT

public:
    PasskeySheet(SecurityKeyPrompt &prompt, QWidget *parent = nullptr);

    // Escape and closing the window cancel the ceremony, like the Cancel button.
    void reject() override;

private:
    void showStep();
    void setStepTexts();
    void submitPin();

    SecurityKeyPrompt &m_prompt;
    QLabel *m_title;
    QLabel *m_message;
    QLabel *m_pinIssue;
    QLineEdit *m_pin;
    BusyIndicator *m_busy;
    QPushButton *m_continue;
};
