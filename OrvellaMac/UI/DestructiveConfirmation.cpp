#include "DestructiveConfirmation.h"

#include <QGridLayout>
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
    // Last: setting a text lays the box out anew.
    shape(box);
    box->open();
}

void DestructiveConfirmation::shape(QMessageBox *box)
{
    box->setIcon(QMessageBox::Warning);
    // QMessageBox sizes itself to its texts and ignores a minimum width of its own; a spacer
    // across its grid's last row is what widens it.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(minimumTextWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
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
