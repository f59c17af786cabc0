/*
 * Builds the new-webhook form inside a sheet and keeps its footers, stepper labels and Create
 * button in step with the fields. It then hands the finished draft to the webhooks store. The
 * constructor lays out three settings sections with empty row titles, and keepTranslated later
 * fills every title, placeholder and combo item text, then calls updateState. Every field edit,
 * stepper change and the store's isCreatingChanged signal goes to updateState, which rebuilds a
 * WebhookDraft through draft() and derives the footers, confirm state and busy state from it.
 * Create runs create(), which sends that draft and closes the sheet only when the store call
 * returns without throwing.
 */
#include "NewWebhookSheet.h"

#include "SettingsSection.h"
#include "UI/Labels.h"
#include "WebhooksTable.h"

#include "Stores/Integrations/WebhooksStore.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/PresentedError.h"
#include "UI/SharedVocabulary.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>

namespace {

// The footers' inset under their fields.
constexpr QMargins kFooterMargins(8, 2, 8, 6);

// A stepper row: the title, its value as text, and the stepper.
QWidget *stepperRow(QLabel *title, QLabel *value, QSpinBox *stepper, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = Layouts::row(row, -1, QMargins(8, 4, 8, 4));
    layout->addWidget(title);
    layout->addStretch(1);
    // The value label uses the system fixed-width font.
    value->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(value);
    // The label says the value in words; the stepper beside it is only its two arrows, or the
    // row would show the value twice ("30 seconds 30").
    stepper->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The stepper's width is the up-arrow sub-control plus the frame on both sides, measured
    // through the current style, so no room is left for the spin box's own text. For example,
    // arrows 16 px wide and a frame of 2 give a fixed width of 20 px.
    QStyleOptionSpinBox option;
    option.initFrom(stepper);
    option.frame = stepper->hasFrame();
    option.subControls = QStyle::SC_SpinBoxUp;
    const int arrows = stepper->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, stepper).width();
    const int frame = stepper->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, stepper);
    stepper->setFixedWidth(arrows + 2 * frame);
    layout->addWidget(stepper);
    return row;
}

// The title label of a row that a settings section laid out.
void setRowTitle(QWidget *row, const QString &text)
{
    // Only direct QLabel children are searched and the first one is taken, so a label nested
    // inside the row's control is never renamed. If the row has no label of its own, nothing
    // changes.
    if (auto *title = row->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        title->setText(text);
}

} // namespace

// The Create action ignores the stop token that MacSheetForm passes and returns the create()
// coroutine.
NewWebhookSheet::NewWebhookSheet(WebhooksStore &store, QWidget *parent)
    : MacSheetForm([] { return tr("New Webhook"); }, [] { return tr("Create"); }, new QWidget,
                   [this](std::stop_token) { return create(); }, parent),
      m_store(store)
{
    setObjectName(QStringLiteral("newWebhookSheet"));
    setFixedWidth(500);
    auto *column = new QVBoxLayout(form());

    auto *identity = new SettingsSection(std::nullopt, std::nullopt, form());
    m_name = new QLineEdit(identity);
    m_name->setObjectName(QStringLiteral("webhookName"));
    // Rows start with empty titles; the keepTranslated block fills them through setRowTitle, using
    // the row widgets returned here.
    QWidget *nameRow = identity->addLabeledRow(QString(), m_name);
    m_description = new QLineEdit(identity);
    m_description->setObjectName(QStringLiteral("webhookDescription"));
    QWidget *descriptionRow = identity->addLabeledRow(QString(), m_description);
    column->addWidget(identity);

    auto *target = new SettingsSection(std::nullopt, std::nullopt, form());
    m_url = new QLineEdit(target);
    m_url->setObjectName(QStringLiteral("webhookUrl"));
    m_url->setPlaceholderText(QStringLiteral("https://example.com/webhook"));
    QWidget *urlRow = target->addLabeledRow(QString(), m_url);
    m_event = new QComboBox(target);
    m_event->setObjectName(QStringLiteral("webhookEvent"));
    // Each item carries its event type as int data, which draft() casts back. The order here fixes
    // item indexes 0 to 2, which the translation block relabels by index, so both places must
    // change together.
    for (const auto event : {OrvellaAPI::WebhookEventType::commandFinished, OrvellaAPI::WebhookEventType::editorHeartbeat,
                             OrvellaAPI::WebhookEventType::anthropicUsageReset})
        m_event->addItem(QString(), int(event));
    QWidget *eventRow = target->addLabeledRow(QString(), m_event);
    column->addWidget(target);
    // The footer starts empty; updateState gives it its text and colour.
    m_urlFooter = Labels::wrapping(Labels::plain({}, form(), QStringLiteral("urlFooter")));
    m_urlFooter->setContentsMargins(kFooterMargins);
    column->addWidget(m_urlFooter);

    // Unlike the first two sections, this one gets an empty header string, and the translation
    // block later sets the text through headerLabel().
    auto *delivery = new SettingsSection(QString(), std::nullopt, form());
    m_timeout = new QSpinBox(delivery);
    m_timeout->setObjectName(QStringLiteral("webhookTimeout"));
    // Timeout is in seconds, kept between 1 and 180, and starts at 30.
    m_timeout->setRange(1, 180);
    m_timeout->setValue(30);
    m_timeoutValue = new QLabel(delivery);
    m_timeoutValue->setObjectName(QStringLiteral("timeoutValue"));
    // The title has no parent here; stepperRow adds it to the row's layout, which reparents it
    // into the row.
    auto *timeoutTitle = new QLabel;
    delivery->addRow(stepperRow(timeoutTitle, m_timeoutValue, m_timeout, delivery));
    m_retries = new QSpinBox(delivery);
    m_retries->setObjectName(QStringLiteral("webhookRetries"));
    // Retries may be 0 and go up to 10, starting at 3.
    m_retries->setRange(0, 10);
    m_retries->setValue(3);
    m_retriesValue = new QLabel(delivery);
    auto *retriesTitle = new QLabel;
    delivery->addRow(stepperRow(retriesTitle, m_retriesValue, m_retries, delivery));
    auto *headersBox = new QWidget(delivery);
    auto *headersLayout = Layouts::column(headersBox, 6, QMargins(8, 4, 8, 4));
    auto *headersTitle = new QLabel(headersBox);
    headersLayout->addWidget(headersTitle);
    m_headers = new QPlainTextEdit(headersBox);
    m_headers->setObjectName(QStringLiteral("webhookHeaders"));
    m_headers->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_headers->setFixedHeight(64);
    headersLayout->addWidget(m_headers);
    delivery->addRow(headersBox);
    column->addWidget(delivery);
    m_headersFooter = Labels::wrapping(Labels::plain({}, form(), QStringLiteral("headersFooter")));
    m_headersFooter->setContentsMargins(kFooterMargins);
    column->addWidget(m_headersFooter);
    column->addStretch(1);

    // Every edit, stepper change or store busy change reruns updateState, so the footers and the
    // Create state never lag the fields.
    for (QLineEdit *field : {m_name, m_description, m_url})
        connect(field, &QLineEdit::textChanged, this, &NewWebhookSheet::updateState);
    connect(m_headers, &QPlainTextEdit::textChanged, this, &NewWebhookSheet::updateState);
    connect(m_timeout, &QSpinBox::valueChanged, this, &NewWebhookSheet::updateState);
    connect(m_retries, &QSpinBox::valueChanged, this, &NewWebhookSheet::updateState);
    connect(&m_store, &WebhooksStore::isCreatingChanged, this, &NewWebhookSheet::updateState);
    // The lambda copies the row, title and section pointers, which are constructor locals, so it
    // can still reach those widgets after the constructor returns.
    keepTranslated([=, this] {
        m_name->setPlaceholderText(tr("Deploy notifier"));
        setRowTitle(nameRow, SharedVocabulary::name());
        m_description->setPlaceholderText(tr("Optional"));
        setRowTitle(descriptionRow, SharedVocabulary::description());
        setRowTitle(urlRow, tr("URL"));
        // These indexes follow the order in which the event items were added.
        m_event->setItemText(0, tr("Command Finished"));
        m_event->setItemText(1, tr("Editor Heartbeat"));
        m_event->setItemText(2, tr("Anthropic Usage Reset"));
        setRowTitle(eventRow, tr("Event"));
        delivery->headerLabel()->setText(tr("Delivery"));
        timeoutTitle->setText(tr("Timeout"));
        retriesTitle->setText(tr("Retries"));
        headersTitle->setText(tr("Headers"));
        m_headers->setAccessibleName(tr("Headers"));
        // The footers and the stepper values are in words of the language too.
        updateState();
    });
}

// Reads every field as it stands, untrimmed; the event comes back from the int stored as the
// current item's data.
WebhookDraft NewWebhookSheet::draft() const
{
    WebhookDraft draft;
    draft.name = m_name->text();
    draft.description = m_description->text();
    draft.url = m_url->text();
    draft.eventType = OrvellaAPI::WebhookEventType(m_event->currentData().toInt());
    draft.headersText = m_headers->toPlainText();
    draft.timeoutSeconds = m_timeout->value();
    draft.retryCount = m_retries->value();
    return draft;
}

void NewWebhookSheet::updateState()
{
    const WebhookDraft current = draft();
    const QColor danger = Palette::color(Palette::danger, palette());
    // A blank or whitespace-only URL is not flagged, so an empty form shows the explanation. Only
    // typed text that fails isValidWebhookURL switches the footer to the danger-coloured hint.
    const bool badUrl = !current.url.trimmed().isEmpty() && !isValidWebhookURL(current);
    m_urlFooter->setTextFormat(Qt::PlainText);
    m_urlFooter->setText(badUrl ? tr("Enter an http or https URL.")
                                : tr("Orvella sends a POST request with a JSON payload to this URL when the event happens."));
    // Clearing the stylesheet when the URL is fine hands the colour back to the palette, whose
    // placeholder role is set next.
    m_urlFooter->setStyleSheet(badUrl ? QStringLiteral("color: %1").arg(danger.name(QColor::HexArgb)) : QString());
    m_urlFooter->setForegroundRole(QPalette::PlaceholderText);

    // An empty list means every header line parsed, so the usage hint is shown.
    const QStringList invalid = current.invalidHeaderLines();
    if (invalid.isEmpty()) {
        // Our own text, with its two code spans drawn as code.
        m_headersFooter->setTextFormat(Qt::MarkdownText);
        m_headersFooter->setText(tr("One `Name: Value` header per line, e.g. `Authorization: Bearer …`."));
        m_headersFooter->setStyleSheet(QString());
    } else {
        // The offending lines are the user's text: plain.
        m_headersFooter->setTextFormat(Qt::PlainText);
        // Bad lines are joined with a comma. For example, lines "foo" and "bar" end the message
        // with "foo, bar".
        m_headersFooter->setText(
            tr("Each header needs a name, a colon and a value: %1").arg(invalid.join(QStringLiteral(", "))));
        m_headersFooter->setStyleSheet(QStringLiteral("color: %1").arg(danger.name(QColor::HexArgb)));
    }
    // These labels are the only place the stepper values appear, since stepperRow hides the spin
    // boxes' text.
    m_timeoutValue->setText(webhookTimeoutText(current.timeoutSeconds, true));
    m_retriesValue->setText(QLocale().toString(current.retryCount));
    // Whether the draft may be submitted is decided by WebhookDraft::canSubmit, and the sheet
    // shows busy while the store is creating.
    setCanConfirm(current.canSubmit());
    setBusy(m_store.isCreating());
}

QCoro::Task<> NewWebhookSheet::create()
{
    // The guard notices if the sheet is destroyed while the store call is suspended. The store
    // pointer and the draft are taken before the first suspension, so the request uses the fields
    // as they were when Create was pressed.
    QPointer<NewWebhookSheet> self(this);
    WebhooksStore *store = &m_store;
    const WebhookDraft values = draft();
    try {
        co_await store->create(values);
    } catch (...) {
        // The exception is captured once, so it can be tested for cancellation and handed to the
        // alert.
        const std::exception_ptr failure = std::current_exception();
        // A failure after "Cancel" closed the sheet is not shown.
        if (self && isVisible() && !isCancellationError(failure))
            showErrorAlert(this, PresentedError::fromFailure(tr("Couldn't Create Webhook"), failure));
        // Returning without accept() leaves the sheet open with the draft intact, so the user can
        // correct it and retry.
        co_return;
    }
    // The sheet closes only if it still exists after a successful create.
    if (self)
        accept();
}

#include "moc_NewWebhookSheet.cpp"
