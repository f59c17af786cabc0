#include "DestructiveConfirmation.h"

#include <QMessageBox>
#include <QPushButton>

DestructiveConfirmation::DestructiveConfirmation(QWidget *host)
    : QObject(host)
    , m_host(host)
{
}

void DestructiveConfirmation::present(const QString &title, const QString &actionTitle,
                                      const std::optional<QString> &message, std::function<void()> action)
{
    dismiss();
    auto *box = new QMessageBox(m_host);
    box->setObjectName(QStringLiteral("destructiveConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(title);
    box->setText(title);
    if (message)
        box->setInformativeText(*message);
    QPushButton *destroy = box->addButton(actionTitle, QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("destructiveButton"));
    QPushButton *cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box->setEscapeButton(cancel);
    box->setDefaultButton(cancel);
    connect(destroy, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    connect(box, &QMessageBox::finished, this, [this] { Q_EMIT closed(); });
    m_dialog = box;
    box->open();
}

void DestructiveConfirmation::dismiss()
{
    if (!m_dialog)
        return;
    // Closed without a button: the action does not run.
    QMessageBox *dialog = m_dialog;
    m_dialog = nullptr;
    dialog->close();
}

#include "moc_DestructiveConfirmation.cpp"
