#include "MacSheetForm.h"

#include "BusyIndicator.h"
#include "DetachedTask.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MacSheetForm::MacSheetForm(const QString &title, const QString &confirmTitle, QWidget *form, Confirm onConfirm,
                           QWidget *parent)
    : SheetDialog(parent)
    , m_form(form)
    , m_onConfirm(std::move(onConfirm))
{
    setObjectName(QStringLiteral("sheetForm"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(0);

    auto *heading = new QLabel(title, this);
    // Titles carry user text (a team's name), never markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setObjectName(QStringLiteral("sheetTitle"));
    heading->setAccessibleDescription(QStringLiteral("heading"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    heading->setFont(font);
    heading->setContentsMargins(20, 20, 20, 8);
    layout->addWidget(heading);
    form->setParent(this);
    form->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(form, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 12, 20, 0);
    buttons->setSpacing(8);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAutoDefault(false);
    m_busyIndicator = new BusyIndicator(16, this);
    m_confirm = new QPushButton(confirmTitle, this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_busyIndicator);
    buttons->addWidget(m_confirm);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &MacSheetForm::cancel);
    connect(m_confirm, &QPushButton::clicked, this, &MacSheetForm::startConfirm);
    updateControls();
}

MacSheetForm::~MacSheetForm()
{
    // An action still running would otherwise go on with no sheet left to stop it.
    if (m_running)
        m_running->request_stop();
}

void MacSheetForm::setBusy(bool busy)
{
    m_isBusy = busy;
    updateControls();
}

void MacSheetForm::setCanConfirm(bool canConfirm)
{
    m_canConfirm = canConfirm;
    updateControls();
}

void MacSheetForm::updateControls()
{
    m_form->setEnabled(!m_isBusy);
    m_confirm->setEnabled(!m_isBusy && m_canConfirm);
    m_busyIndicator->setVisible(m_isBusy);
}

void MacSheetForm::startConfirm()
{
    if (m_isBusy || !m_canConfirm || !m_onConfirm)
        return;
    // The button neither sets busy nor closes: the caller's action does both.
    m_running.emplace();
    // The caller presents its own failures.
    startDetached([action = m_onConfirm, stop = m_running->get_token()] { return action(stop); });
}

void MacSheetForm::cancel()
{
    if (m_running)
        m_running->request_stop();
    m_cancelling = true;
    QDialog::reject();
    m_cancelling = false;
}

void MacSheetForm::reject()
{
    // Escape: blocked while the confirm action runs; "Cancel" still closes.
    if (m_isBusy && !m_cancelling)
        return;
    cancel();
}

void MacSheetForm::closeEvent(QCloseEvent *event)
{
    if (m_isBusy && !m_cancelling) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

#include "moc_MacSheetForm.cpp"
