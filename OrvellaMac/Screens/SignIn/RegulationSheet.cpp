/*
 * Presents a window-modal, fixed-width sheet for a regulation challenge in two steps: a question
 * with two answers, and a blocked step that offers deleting the account. The confirming answer
 * sends the confirmation with the system time zone and locale, accepting the sheet on success and
 * showing an alert on failure. The blocking answer only swaps pages. There, Delete asks again in a
 * message box, then deletes either immediately or after a grace period, depending on the checkbox,
 * and on success accepts the sheet and signs out. Labels are created empty with object names,
 * setTexts fills them by lookup on every language change, and the height is refitted whenever the
 * shown content or fonts change.
 */
#include "RegulationSheet.h"

#include "ActionOutcome.h"
#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Services/AuthService.h"
#include "Services/RegulationActions.h"
#include "UI/ErrorAlert.h"
#include "UI/DestructiveButton.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/SymbolPainter.h"
#include "UI/SharedVocabulary.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

// Logging category for this sheet's confirmation and deletion messages.
Q_LOGGING_CATEGORY(lcRegulation, "RegulationSheet")

namespace {

// Between the shown step and the row of the dismiss button.
constexpr int toolbarSpacing = 20;

// The step's symbol at 26 points on its tint at 14 % in a 56-point rounded square; the tint is
// resolved at each paint, so the icon follows a switch between light and dark.
class StepIcon : public QWidget
{
public:
    // Keeps the adaptive tint rather than a resolved color, so paintEvent can resolve it each
    // time.
    StepIcon(QString symbol, const AdaptiveColor &tint, QWidget *parent)
        : QWidget(parent), m_symbol(std::move(symbol)), m_tint(tint)
    {
        setFixedSize(56, 56);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Resolved against the widget's current palette, so a light/dark switch shows on the next
        // paint.
        const QColor color = Palette::color(m_tint, palette());
        QColor background = color;
        // The background is the same color at 14 % opacity.
        background.setAlphaF(0.14f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(QRectF(rect()), 16, 16);
        // The 26-point symbol sits at 15 points from each edge, which centres it in the 56-point
        // square: (56 − 26) / 2 = 15.
        SymbolPainter::paint(painter, QRectF(15, 15, 26, 26), m_symbol, color);
    }

private:
    QString m_symbol;
    AdaptiveColor m_tint;
};

// A step's page opens with its icon over its title and two explanations, the labels named as
// given; what the step asks of the user goes into the page's layout after them.
struct StepHeader
{
    QString symbol;
    AdaptiveColor tint;
    QString title;
    QString explanation;
    QString detail;
};

QVBoxLayout *stepPage(QWidget *page, int spacing, const StepHeader &step)
{
    auto *layout = Layouts::column(page, spacing);
    auto *header = new QVBoxLayout;
    header->setSpacing(14);
    header->addWidget(new StepIcon(step.symbol, step.tint, page), 0, Qt::AlignHCenter);
    // Labels::plain gets the step's title as its object name and an empty text; setTexts later
    // finds the label by that name and fills it. The two explanation labels below work the same
    // way.
    header->addWidget(Labels::sized(Labels::centered(Labels::wrapping(Labels::plain(QString(), page, step.title))), 20, true));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(Labels::secondary(Labels::centered(Labels::wrapping(Labels::plain(QString(), page, step.explanation)))));
    texts->addWidget(Labels::secondary(Labels::centered(Labels::wrapping(Labels::plain(QString(), page, step.detail)))));
    header->addLayout(texts);
    layout->addLayout(header);
    return layout;
}

QString titleOf(RegulationChallenge challenge)
{
    // Only two cases: any challenge other than the tested one gets the second title. explanationOf
    // below follows the same rule.
    return challenge == RegulationChallenge::ByteDance ? RegulationSheet::tr("ByteDance Employment Verification")
                                                       : RegulationSheet::tr("Alibaba Employment Verification");
}

QString explanationOf(RegulationChallenge challenge)
{
    return challenge == RegulationChallenge::ByteDance
               ? RegulationSheet::tr("Applicable regulations require us to verify the employment level of users affiliated with ByteDance.")
               : RegulationSheet::tr("Applicable regulations require us to verify the employment level of users affiliated with Alibaba.");
}

} // namespace

RegulationSheet::RegulationSheet(RegulationChallenge challenge, GraphQLClient &network, AuthService &auth, QWidget *parent)
    : SheetDialog(parent), m_challenge(challenge), m_network(network), m_auth(auth)
{
    setObjectName(QStringLiteral("regulationSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(480);

    m_dismiss = new QPushButton(this);
    m_dismiss->setObjectName(QStringLiteral("dismissButton"));
    m_dismiss->setAutoDefault(false);
    // done() bypasses the reject() override, which ignores every call, so this button is the
    // sheet's way out.
    connect(m_dismiss, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // Only the shown step takes room: a stacked widget would keep the taller blocked step's
    // height on the question step and spread it between the groups.
    m_question = buildQuestion();
    // Both pages must exist before setTexts runs, since it dereferences their buttons and checkbox
    // without checks.
    m_blocked = buildBlocked();
    // Hidden, the blocked step takes no room, so the first height fit covers only the question.
    m_blocked->hide();

    auto *toolbar = Layouts::row(nullptr, -1, QMargins(0, toolbarSpacing, 0, 0));
    toolbar->addWidget(m_dismiss);
    toolbar->addStretch();
    auto *layout = Layouts::column(this, 0, QMargins(32, 32, 32, 24));
    layout->addWidget(m_question);
    layout->addWidget(m_blocked);
    layout->addLayout(toolbar);
    keepTranslated([this] { setTexts(); });
    updateControls();
    fitHeight();
}

void RegulationSheet::setTexts()
{
    setWindowTitle(titleOf(m_challenge));
    // Labels are found by object name; a name with no matching label is skipped silently.
    const auto setText = [this](const char *name, const QString &text) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            label->setText(text);
    };
    setText("regulationTitle", windowTitle());
    setText("regulationExplanation", explanationOf(m_challenge));
    setText("regulationRequest", tr("Please formally confirm your current employment level to continue using Orvella."));
    const bool byteDance = m_challenge == RegulationChallenge::ByteDance;
    // The two answer texts depend on the challenge, in the same two-way split as the title.
    m_confirmAnswer->setText(byteDance ? tr("My level is below L5") : tr("My level is below P9"));
    m_blockAnswer->setText(byteDance ? tr("My level is L5 or above") : tr("My level is P9 or above"));
    setText("blockedTitle", tr("Service Unavailable"));
    setText("blockedExplanation",
            tr("Due to applicable regulations, we can no longer provide service at your stated employment level."));
    setText("blockedApology",
            tr("We apologize for the inconvenience. You may delete your account below, or close this notice."));
    setText("deleteImmediatelyTitle", tr("Delete immediately"));
    setText("deleteImmediatelyHint", tr("Skips the 30-day grace period. This can't be undone."));
    m_deletesImmediately->setAccessibleName(tr("Delete immediately"));
    m_deletesImmediately->setAccessibleDescription(tr("Skips the 30-day grace period. This can't be undone."));
    m_consequence->setText(consequenceText());
    m_deleteButton->setText(tr("Delete Account…"));
    // The dismiss text follows the current step, so a language change on the blocked step keeps
    // "Close".
    m_dismiss->setText(m_step == Step::Blocked ? tr("Close") : tr("Not Now"));
}

void RegulationSheet::fitHeight()
{
    // The width is fixed and the texts wrap: the height is the one the content needs at that width.
    QLayout *content = layout();
    // Activating first makes the layout reflect which page is shown and the current texts before
    // it is measured.
    content->activate();
    // The wrapping labels make the layout height-for-width, so that measure is used; the plain
    // size hint is only the fallback.
    setFixedHeight(content->hasHeightForWidth() ? content->totalHeightForWidth(width()) : content->totalSizeHint().height());
}

void RegulationSheet::changeEvent(QEvent *event)
{
    // The base class handles the event first; the refit then measures with the new font, style or
    // texts.
    SheetDialog::changeEvent(event);
    // A new font, style or language changes the wrapped texts' heights.
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::LanguageChange)
        fitHeight();
}

QWidget *RegulationSheet::buildQuestion()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("questionStep"));
    QVBoxLayout *layout = stepPage(page, 24,
                                   {QStringLiteral("building.2.fill"), Palette::accentBlue, QStringLiteral("regulationTitle"),
                                    QStringLiteral("regulationExplanation"), QStringLiteral("regulationRequest")});

    m_confirmAnswer = new QPushButton(page);
    m_confirmAnswer->setObjectName(QStringLiteral("confirmingAnswer"));
    // The confirming answer is the dialog's default button, so Return presses it.
    m_confirmAnswer->setDefault(true);
    m_confirmAnswer->setMinimumHeight(36);
    m_blockAnswer = new QPushButton(page);
    m_blockAnswer->setObjectName(QStringLiteral("blockingAnswer"));
    m_blockAnswer->setAutoDefault(false);
    m_blockAnswer->setMinimumHeight(36);
    connect(m_confirmAnswer, &QPushButton::clicked, this, &RegulationSheet::confirm);
    // Choosing the blocking answer sends nothing; it only switches to the blocked step.
    connect(m_blockAnswer, &QPushButton::clicked, this, &RegulationSheet::showBlocked);
    auto *answers = new QVBoxLayout;
    answers->setSpacing(8);
    answers->addWidget(m_confirmAnswer);
    answers->addWidget(m_blockAnswer);
    layout->addLayout(answers);
    return page;
}

QWidget *RegulationSheet::buildBlocked()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("blockedStep"));
    QVBoxLayout *layout = stepPage(page, 20,
                                   {QStringLiteral("exclamationmark.shield.fill"), Palette::danger,
                                    QStringLiteral("blockedTitle"), QStringLiteral("blockedExplanation"),
                                    QStringLiteral("blockedApology")});

    m_deletionRow = new QWidget(page);
    m_deletionRow->setObjectName(QStringLiteral("deletionOption"));
    // Without autoFillBackground, the row would not paint the subtle Window color set just below.
    m_deletionRow->setAutoFillBackground(true);
    QPalette rowPalette = m_deletionRow->palette();
    rowPalette.setColor(QPalette::Window, Palette::color(Palette::subtleBackground, rowPalette));
    m_deletionRow->setPalette(rowPalette);
    auto *row = Layouts::row(m_deletionRow, 12, QMargins(16, 14, 16, 14));
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    auto *optionTitle = new QLabel(m_deletionRow);
    optionTitle->setObjectName(QStringLiteral("deleteImmediatelyTitle"));
    auto *optionHint = new QLabel(m_deletionRow);
    optionHint->setObjectName(QStringLiteral("deleteImmediatelyHint"));
    optionHint->setWordWrap(true);
    optionHint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(optionTitle);
    column->addWidget(optionHint);
    // Stretch factor 1 lets the text column take the spare width, pushing the checkbox to the
    // right edge.
    row->addLayout(column, 1);
    row->addSpacing(8);
    m_deletesImmediately = new QCheckBox(m_deletionRow);
    m_deletesImmediately->setObjectName(QStringLiteral("deleteImmediatelySwitch"));
    row->addWidget(m_deletesImmediately);
    layout->addWidget(m_deletionRow);

    // This label's object name is not among those setTexts looks up; its text is set directly
    // through m_consequence instead.
    m_consequence = Labels::centered(Labels::wrapping(Labels::plain(QString(), page, QStringLiteral("deletionConsequence"))));
    QPalette mutedPalette = m_consequence->palette();
    mutedPalette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, mutedPalette));
    m_consequence->setPalette(mutedPalette);
    layout->addWidget(m_consequence);
    // The consequence text follows the checkbox as it is toggled.
    connect(m_deletesImmediately, &QCheckBox::toggled, this, [this] { m_consequence->setText(consequenceText()); });

    m_deleteButton = new DestructiveButton(QString(), page);
    m_deleteButton->setObjectName(QStringLiteral("deleteAccountButton"));
    m_deleteButton->setAutoDefault(false);
    m_deleteButton->setMinimumHeight(36);
    connect(m_deleteButton, &QPushButton::clicked, this, &RegulationSheet::askToDelete);
    layout->addWidget(m_deleteButton);
    return page;
}

QString RegulationSheet::consequenceText() const
{
    // Treats a missing checkbox as unchecked. Unchecked gives the 30-day-grace text, checked the
    // immediate one.
    return m_deletesImmediately && m_deletesImmediately->isChecked()
               ? tr("Your account and all of its data are deleted right away. This can't be undone.")
               : tr("Your account is scheduled for deletion after a 30-day grace period. Sign in again before then to cancel.");
}

void RegulationSheet::showBlocked()
{
    // One-way switch: no code here leads back to the question step.
    m_step = Step::Blocked;
    m_question->hide();
    m_blocked->show();
    m_dismiss->setText(tr("Close"));
    fitHeight();
}

void RegulationSheet::confirm()
{
    // Ignores repeat clicks while a confirmation is in flight.
    if (m_isSubmitting)
        return;
    m_isSubmitting = true;
    updateControls();
    // Sends the system's time-zone id and locale name, such as "en_US", with the confirmation.
    const QString timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const QString locale = QLocale::system().name();
    QCoro::connect(captureOutcome(RegulationActions::confirmRegulationChallenge(m_network, m_challenge, timeZone, locale,
                                                                         ClientPlatform::Macos)),
                   this, [this](const ActionOutcome &outcome) { finishConfirm(outcome.error); });
}

void RegulationSheet::finishConfirm(const std::exception_ptr &error)
{
    if (!error) {
        logInfo(lcRegulation, "Regulation challenge confirmed: %s", qPrintable(RegulationChallenges::rawValue(m_challenge)));
        accept();
    } else {
        // The failure's text goes to the log wrapped by Log::priv, while the user sees a fixed
        // message under a fresh id.
        logCritical(lcRegulation, "Confirming the regulation challenge failed: %s",
                   qPrintable(Log::priv(userFacingErrorMessage(error))));
        showError(PresentedError(QUuid::createUuid(), tr("Couldn't Submit Your Confirmation"),
                                 tr("Unable to submit your confirmation. Please try again.")));
    }
    // Runs after both outcomes, so the controls come back even after an accept.
    m_isSubmitting = false;
    updateControls();
}

void RegulationSheet::askToDelete()
{
    const QString title = tr("Delete your Orvella account?");
    // The box is owned by the sheet and deleted on close, and its informative text is the
    // consequence as it stands when it opens. Cancel only closes the box.
    auto *dialog = new QMessageBox(QMessageBox::Critical, title, title, QMessageBox::NoButton, this);
    dialog->setInformativeText(consequenceText());
    dialog->setObjectName(QStringLiteral("deleteConfirmation"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTextFormat(Qt::PlainText);
    QPushButton *destroy = dialog->addButton(tr("Delete Account"), QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("confirmDeleteButton"));
    dialog->addButton(SharedVocabulary::cancel(), QMessageBox::RejectRole)->setObjectName(QStringLiteral("cancelDeleteButton"));
    // Only the destructive button starts the deletion.
    connect(destroy, &QPushButton::clicked, this, &RegulationSheet::deleteAccount);
    dialog->open();
    // Emitted after the box has been opened.
    Q_EMIT deletionConfirmationShown();
}

void RegulationSheet::deleteAccount()
{
    if (m_isDeleting)
        return;
    m_isDeleting = true;
    updateControls();
    // The checkbox is read once, at the start; the same value is captured so the log reports what
    // was actually sent.
    const bool immediate = m_deletesImmediately->isChecked();
    QCoro::connect(captureOutcome(RegulationActions::deleteAccount(m_network, immediate)), this,
                   [this, immediate](const ActionOutcome &outcome) { finishDelete(outcome.error, immediate); });
}

void RegulationSheet::finishDelete(const std::exception_ptr &error, bool immediate)
{
    if (!error) {
        logInfo(lcRegulation, "Account deletion requested (immediate: %d)", immediate);
        // The sheet closes as accepted before the sign-out is requested.
        accept();
        m_auth.signOut();
    } else {
        logCritical(lcRegulation, "Deleting the account failed: %s", qPrintable(Log::priv(userFacingErrorMessage(error))));
        // Unlike a failed confirmation, this alert is built from the failure itself.
        showError(PresentedError::fromFailure(tr("Couldn't Delete Account"), error));
    }
    m_isDeleting = false;
    updateControls();
}

void RegulationSheet::showError(PresentedError error)
{
    // m_error holds the shown error until the alert's dismissal callback clears it.
    m_error = std::move(error);
    QMessageBox *alert = showErrorAlert(this, *m_error, [this] { m_error.reset(); });
    alert->setObjectName(QStringLiteral("regulationErrorAlert"));
}

// Escape calls reject(); with an empty body, Escape never closes the sheet, busy or not.
void RegulationSheet::reject()
{
    // The sheet closes only through its own button or after an answer.
}

void RegulationSheet::closeEvent(QCloseEvent *event)
{
    // Closing from the window frame is refused in every state.
    event->ignore();
}

void RegulationSheet::updateControls()
{
    // Either request in flight disables every control, the dismiss button included, so the sheet
    // cannot close mid-request.
    const bool busy = m_isSubmitting || m_isDeleting;
    m_dismiss->setEnabled(!busy);
    m_confirmAnswer->setEnabled(!busy);
    m_blockAnswer->setEnabled(!busy);
    m_deletionRow->setEnabled(!busy);
    m_deleteButton->setEnabled(!busy);
}

#include "moc_RegulationSheet.cpp"
