#pragma once

#include <QObject>
#include <QPointer>

class MacAppModel;
class QMessageBox;
class QWidget;

// Asks "Sign out of Orvella?" over its window while the model's isConfirmingSignOut is true;
// "Sign Out" clears the flag and signs out, cancelling only clears the flag.
class SignOutConfirmation : public QObject
{
    Q_OBJECT

public:
    SignOutConfirmation(MacAppModel &model, QWidget *window);

private:
    void sync();
    void finish(bool confirmed);

    MacAppModel &m_model;
    QWidget *m_window;
    QPointer<QMessageBox> m_dialog;
};
