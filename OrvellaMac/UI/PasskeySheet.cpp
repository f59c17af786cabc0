/*
 * The modal passkey sheet mirrors the prompt's current step and passes the user's PIN back to it.
 * Each stepChanged signal runs showStep(), which shows either the busy indicator or the PIN field
 * and Continue. It then refreshes the texts through setStepTexts() and resizes the sheet. The same
 * setStepTexts() runs again on every language change, so the step texts are retranslated as well.
 * Cancel, Escape and closing the window all cancel the prompt, while Continue hands over the PIN
 * and clears the field.
 */
#include "PasskeySheet.h"

#include "BusyIndicator.h"
#include "Labels.h"
#include "Layouts.h"
#include "Platform/SecurityKeyPrompt.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PasskeySheet::PasskeySheet(SecurityKeyPrompt &prompt, QWidget *parent)
    : SheetDialog(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("passkeySheet"));
    // Window-modal blocks only the anchor window the sheet sits over.
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(360);
    auto *layout = Layouts::column(this, 10, QMargins(20, 20, 20, 16));

    m_title = Labels::weighted(Labels::wrapping(Labels::plain({}, this, QStringLiteral("passkeyTitle"))), QFont::Bold);
    layout->addWidget(m_title);

    auto *messageRow = new QHBoxLayout;
    m_busy = new BusyIndicator(16, this);
    messageRow->addWidget(m_busy, 0, Qt::AlignTop);
    m_message = Labels::wrapping(Labels::plain({}, this, QStringLiteral("passkeyMessage")));
    messageRow->addWidget(m_message, 1);
    layout->addLayout(messageRow);

    m_pin = new QLineEdit(this);
    m_pin->setObjectName(QStringLiteral("passkeyPin"));
    m_pin->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_pin);
    m_pinIssue = Labels::wrapping(Labels::plain({}, this, QStringLiteral("passkeyPinIssue")));
    layout->addWidget(m_pinIssue);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("passkeyCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("passkeyContinue"));
    m_continue->setDefault(true);
    buttons->addWidget(m_continue);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &PasskeySheet::reject);
    connect(m_continue, &QPushButton::clicked, this, &PasskeySheet::submitPin);
    // Continue is usable only while the field holds text.
    connect(m_pin, &QLineEdit::textChanged, this, [this] { m_continue->setEnabled(!m_pin->text().isEmpty()); });
    connect(&m_prompt, &SecurityKeyPrompt::stepChanged, this, &PasskeySheet::showStep);
    // The step texts are set here too, so a language change mid-ceremony retranslates the message
    // that is showing.
    keepTranslated([this, cancel] {
        m_pin->setPlaceholderText(tr("PIN"));
        m_pin->setAccessibleName(tr("Security key PIN"));
        cancel->setText(SharedVocabulary::cancel());
        m_continue->setText(tr("Continue"));
        setStepTexts();
        adjustSize();
    });
    // Sets the first state by hand, since the prompt may already be past Idle when the sheet is
    // made.
    showStep();
}

// This does not call the dialog's own reject(), so the sheet stays open until whoever owns it
// closes it once the ceremony ends.
void PasskeySheet::reject()
{
    m_prompt.cancel();
}

void PasskeySheet::showStep()
{
    const bool askingForPin = m_prompt.step() == SecurityKeyPrompt::Step::EnterPin;
    m_busy->setVisible(!askingForPin);
    m_pin->setVisible(askingForPin);
    m_continue->setVisible(askingForPin);
    // Recomputed on each step because submitPin() empties the field. On a repeated PIN step,
    // Continue starts out disabled.
    m_continue->setEnabled(!m_pin->text().isEmpty());
    setStepTexts();
    if (askingForPin)
        m_pin->setFocus();
    // The texts change the height the wrapped labels need.
    adjustSize();
}

void PasskeySheet::setStepTexts()
{
    using Step = SecurityKeyPrompt::Step;
    const Step step = m_prompt.step();
    // Both texts follow the ceremony kind, so the window title always matches the heading.
    m_title->setText(m_prompt.ceremony() == SecurityKeyPrompt::Ceremony::Registration ? tr("Add a Passkey")
                                                                                         : tr("Sign In with a Passkey"));
    setWindowTitle(m_title->text());
    switch (step) {
    case Step::Idle:
        m_message->setText(tr("Looking for your security key…"));
        break;
    case Step::InsertKey:
        m_message->setText(tr("Insert your security key. It must be a FIDO2 key."));
        break;
    case Step::Touch:
        m_message->setText(tr("Touch your security key"));
        break;
    case Step::EnterPin:
        m_message->setText(tr("Enter your security key's PIN."));
        break;
    }
    QString issue;
    // A negative retry count is taken as unknown and gets the generic text. A count of 2 gives
    // "Wrong PIN. Attempts left: 2."
    if (step == Step::EnterPin && m_prompt.pinWasWrong()) {
        issue = m_prompt.pinRetries() >= 0
            ? tr("Wrong PIN. Attempts left: %1.").arg(m_prompt.pinRetries())
            : tr("Wrong PIN. Try again.");
    }
    m_pinIssue->setText(issue);
    // The label is hidden when empty so it leaves no blank gap in the column.
    m_pinIssue->setVisible(!issue.isEmpty());
}

void PasskeySheet::submitPin()
{
    // Guards against an empty PIN reaching the prompt even if Continue is triggered while
    // disabled.
    if (m_pin->text().isEmpty())
        return;
    const QString pin = m_pin->text();
    // The field is cleared before the PIN is handed over, so no PIN stays in the widget whatever
    // step follows.
    m_pin->clear();
    m_prompt.providePin(pin);
}
