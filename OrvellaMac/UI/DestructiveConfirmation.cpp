#include "DestructiveConfirmation.h"

#include "UI/SharedVocabulary.h"

#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

DestructiveConfirmation::DestructiveConfirmation(QWidget *host)
    : QObject(host)
    , m_host(host)
{
}

void DestructiveConfirmation::present(Text title, Text actionTitle, Text message, std::function<void()> action)
{
    dismiss();
    m_title = std::move(title);
    m_actionTitle = std::move(actionTitle);
    m_message = std::move(message);
    auto *box = new QMessageBox(m_host);
    box->setObjectName(QStringLiteral("destructiveConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton *destroy = box->addButton(QString(), QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("destructiveButton"));
    QPushButton *cancel = box->addButton(QString(), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box->setEscapeButton(cancel);
    box->setDefaultButton(cancel);
    connect(destroy, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    connect(box, &QMessageBox::finished, this, [this] { Q_EMIT closed(); });
    box->installEventFilter(this);
    m_dialog = box;
    setTexts();
    box->open();
}

bool DestructiveConfirmation::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the box's own events keep coming while it is destroyed, when it is no
    // longer a QMessageBox for the guarded pointer to compare.
    if (event->type() == QEvent::LanguageChange && watched == m_dialog)
        setTexts();
    return QObject::eventFilter(watched, event);
}

void DestructiveConfirmation::setTexts()
{
    QMessageBox *box = m_dialog;
    const QString title = m_title();
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(m_message ? m_message() : QString());
    box->findChild<QPushButton *>(QStringLiteral("destructiveButton"))->setText(m_actionTitle());
    box->findChild<QPushButton *>(QStringLiteral("cancelButton"))->setText(SharedVocabulary::cancel());
    // Last: setting a text lays the box out anew.
    shape(box);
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
