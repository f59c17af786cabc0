#pragma once

#include "Stores/Integrations/WebhookModel.h"
#include "UI/MacSheetForm.h"

#include <QCoroTask>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class WebhooksStore;

// The form that adds a webhook: name, description, URL, event, timeout, retries and header
// lines, with the URL and header footers naming what is wrong. "Create" asks the store and the
// sheet closes once it succeeded; a refusal keeps the draft and shows "Couldn't Create Webhook".
class NewWebhookSheet : public MacSheetForm
{
    Q_OBJECT

public:
    explicit NewWebhookSheet(WebhooksStore &store, QWidget *parent = nullptr);

    WebhookDraft draft() const;
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *descriptionField() const { return m_description; }
    QLineEdit *urlField() const { return m_url; }
    QSpinBox *timeoutStepper() const { return m_timeout; }
    QPlainTextEdit *headersEditor() const { return m_headers; }
    QLabel *urlFooter() const { return m_urlFooter; }
    QLabel *headersFooter() const { return m_headersFooter; }
    QLabel *timeoutValue() const { return m_timeoutValue; }

private:
    QCoro::Task<> create();
    void updateState();

    WebhooksStore &m_store;
    QLineEdit *m_name;
    QLineEdit *m_description;
    QLineEdit *m_url;
    QComboBox *m_event;
    QSpinBox *m_timeout;
    QSpinBox *m_retries;
    QLabel *m_timeoutValue;
    QLabel *m_retriesValue;
    QPlainTextEdit *m_headers;
    QLabel *m_urlFooter;
    QLabel *m_headersFooter;
};
