#pragma once

#include "PasskeySheet.h"

#include <QObject>
#include <QPointer>

class SecurityKeyPrompt;
class QWidget;

// Shows the passkey sheet for each ceremony of a security-key authenticator, over the window the
// user is in, and closes it when the ceremony ends. main() owns one beside the authenticator.
class PasskeySheetPresenter : public QObject
{
    Q_OBJECT

public:
    explicit PasskeySheetPresenter(SecurityKeyPrompt &prompt, QObject *parent = nullptr);
    ~PasskeySheetPresenter() override;

    PasskeySheet *sheet() const { return m_sheet; }

    // The window a sheet appears over: the active window, else the largest ordinary one on screen.
    static QWidget *anchorWindow();

private:
    void present();
    void dismiss();

    SecurityKeyPrompt &m_prompt;
    QPointer<PasskeySheet> m_sheet;
};
