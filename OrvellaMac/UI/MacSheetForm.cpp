/*
 * Runs a form sheet. The constructor lays out the heading, the caller's form and a footer, and
 * keeps their texts translated. Confirm starts the caller's action detached, with a fresh stop
 * source whose token the action gets. The caller drives setBusy and setCanConfirm, and
 * updateControls turns those two flags into the enabled state of the form and confirm button and
 * the visibility of the busy indicator. Cancel asks a running action to stop and then closes.
 * Reject and closeEvent refuse to close while busy unless the close comes from cancel.
 */
#include "MacSheetForm.h"

#include "BusyIndicator.h"
#include "DetachedTask.h"
#include "Layouts.h"
#include "UI/SharedVocabulary.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MacSheetForm::MacSheetForm(Text title, Text confirmTitle, QWidget *form, Confirm onConfirm, QWidget *parent)
    : SheetDialog(parent)
    , m_form(form)
    , m_onConfirm(std::move(onConfirm))
{
    setObjectName(QStringLiteral("sheetForm"));
    setWindowModality(Qt::WindowModal);
    auto *layout = Layouts::column(this, 0, QMargins(0, 0, 0, 12));

    m_heading = new QLabel(this);
    // Titles carry user text (a team's name), never markup.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setObjectName(QStringLiteral("sheetTitle"));
    m_heading->setAccessibleDescription(QStringLiteral("heading"));
    QFont font = m_heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    m_heading->setFont(font);
    m_heading->setContentsMargins(20, 20, 20, 8);
    layout->addWidget(m_heading);
    // Reparenting makes the sheet own the form, so the form is deleted along with the sheet.
    form->setParent(this);
    form->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(form, 1);

    m_busyIndicator = new BusyIndicator(16, this);
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setDefault(true);
    m_cancel = addFormFooter(layout, m_busyIndicator, m_confirm);

    // The titles are moved into the lambda so that it can call them again on each language change
    // rather than keep one translated string.
    keepTranslated([this, title = std::move(title), confirmTitle = std::move(confirmTitle)] {
        const QString heading = title();
        setWindowTitle(heading);
        m_heading->setText(heading);
        m_cancel->setText(SharedVocabulary::cancel());
        m_confirm->setText(confirmTitle());
    });

    connect(m_cancel, &QPushButton::clicked, this, &MacSheetForm::cancel);
    connect(m_confirm, &QPushButton::clicked, this, &MacSheetForm::startConfirm);
    // Applies the starting flags (not busy, confirmable): the form and confirm are enabled and the
    // indicator is hidden.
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
    // The flag is up only for the duration of QDialog::reject, so any reject or closeEvent reached
    // in that window closes even while busy.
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
    // The same rule as reject, applied to the window's close button.
    if (m_isBusy && !m_cancelling) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

#include "moc_MacSheetForm.cpp"
