/*
 * Keeps one window-modal sign-out alert in step with the model's isConfirmingSignOut flag. sync
 * opens the alert when the flag turns true and closes it when the flag turns false. finish is
 * reached from either button or from a rejection; it clears the flag and signs out only when
 * confirmed.
 */
#include "SignOutConfirmation.h"

#include "App/Model/MacAppModel.h"
#include "UI/ErrorAlert.h"

#include <QMessageBox>
#include <QPushButton>

SignOutConfirmation::SignOutConfirmation(MacAppModel &model, QWidget *window)
    : QObject(window), m_model(model), m_window(window)
{
    connect(&m_model, &MacAppModel::isConfirmingSignOutChanged, this, &SignOutConfirmation::sync);
    sync();
}

void SignOutConfirmation::sync()
{
    // Closing a dialog with WA_DeleteOnClose deletes it, and the QPointer then reads null, so a
    // later true flag builds a fresh dialog.
    if (!m_model.isConfirmingSignOut()) {
        if (m_dialog)
            m_dialog->close();
        return;
    }
    if (m_dialog)
        return;
    auto *dialog = new QMessageBox(m_window);
    m_dialog = dialog;
    dialog->setObjectName(QStringLiteral("signOutConfirmation"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(tr("Sign out of Orvella?"));
    dialog->setInformativeText(tr("You'll need to sign in again to see your data on this computer."));
    QPushButton *signOut = dialog->addButton(tr("Sign Out"), QMessageBox::DestructiveRole);
    signOut->setObjectName(QStringLiteral("signOutButton"));
    dialog->addButton(QMessageBox::Cancel);
    // As wide as the other alerts: sized by its short title, its sentence ran over three lines.
    fitAlertWidth(dialog);
    connect(dialog, &QMessageBox::buttonClicked, this, [this, signOut](QAbstractButton *button) {
        finish(button == signOut);
    });
    connect(dialog, &QMessageBox::rejected, this, [this] { finish(false); });
    dialog->open();
}

void SignOutConfirmation::finish(bool confirmed)
{
    // Clearing the flag re-enters sync through the change signal, which closes the dialog if it is
    // still open.
    m_model.setIsConfirmingSignOut(false);
    if (confirmed)
        m_model.services().auth().signOut();
}

#include "moc_SignOutConfirmation.cpp"
