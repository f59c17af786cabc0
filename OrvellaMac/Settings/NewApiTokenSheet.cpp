/*
 * A sheet form whose confirm action is create(). updateState ties Create to a non-blank name and
 * the busy state to the store's isCreating, and it runs on every edit and every store change. All
 * visible texts are set inside the keepTranslated callback rather than at construction. create()
 * reads the three fields, awaits the store, and passes the new token to onCreated; a failure is
 * shown as an alert.
 */
#include "NewApiTokenSheet.h"

#include "Core/Narrowing.h"
#include "Stores/Integrations/ApiTokensStore.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/PresentedError.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

// The stop token is ignored, so closing the sheet does not stop a create already running.
NewApiTokenSheet::NewApiTokenSheet(ApiTokensStore &store, std::function<void(const QString &)> onCreated,
                                   QWidget *parent)
    : MacSheetForm([] { return tr("New API Token"); }, [] { return tr("Create"); }, new QWidget,
                   [this](std::stop_token) { return create(); }, parent),
      m_store(store), m_onCreated(std::move(onCreated))
{
    setObjectName(QStringLiteral("newApiTokenSheet"));
    setFixedWidth(460);
    auto *column = new QVBoxLayout(form());
    auto *fields = new QFormLayout;
    m_name = new QLineEdit(form());
    m_name->setObjectName(QStringLiteral("tokenName"));
    fields->addRow(QString(), m_name);
    m_description = new QLineEdit(form());
    m_description->setObjectName(QStringLiteral("tokenDescription"));
    fields->addRow(QString(), m_description);
    column->addLayout(fields);
    auto *hint = new QLabel(form());
    hint->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(hint);

    auto *lifetime = new QFormLayout;
    m_lifetime = new QComboBox(form());
    m_lifetime->setObjectName(QStringLiteral("tokenLifetime"));
    // Each item's data holds its lifetime in days; the text comes later from the translation
    // callback.
    for (int days : {7, 30, 90, 365})
        m_lifetime->addItem(QString(), days);
    // Index 1 makes 30 days the default.
    m_lifetime->setCurrentIndex(1);
    lifetime->addRow(QString(), m_lifetime);
    column->addLayout(lifetime);
    auto *secret = new QWidget(form());
    auto *secretRow = Layouts::row(secret);
    auto *lock = new QLabel(secret);
    lock->setPixmap(SymbolIcon::pixmap(QStringLiteral("lock"), 12, palette().color(QPalette::PlaceholderText)));
    auto *secretText = new QLabel(secret);
    secretText->setObjectName(QStringLiteral("tokenSecretNote"));
    secretText->setForegroundRole(QPalette::PlaceholderText);
    secretText->setWordWrap(true);
    secretRow->addWidget(lock, 0, Qt::AlignTop);
    secretRow->addWidget(secretText, 1);
    column->addWidget(secret);

    keepTranslated([this, fields, hint, lifetime, secretText] {
        m_name->setPlaceholderText(tr("CI server"));
        setRowLabel(fields, m_name, SharedVocabulary::name());
        m_description->setPlaceholderText(tr("Optional"));
        setRowLabel(fields, m_description, SharedVocabulary::description());
        hint->setText(tr("Give the token a name that says where it's used."));
        for (int index = 0; index < m_lifetime->count(); ++index) {
            const int days = m_lifetime->itemData(index).toInt();
            // 365 is shown as "1 year"; any other value goes through the plural form, for example
            // 90 becomes "90 days".
            m_lifetime->setItemText(index, days == 365 ? tr("1 year") : tr("%n days", nullptr, countShown(days)));
        }
        setRowLabel(lifetime, m_lifetime, tr("Expires In"));
        secretText->setText(tr("Keep tokens secret: never share one or commit it to source control."));
    });

    connect(m_name, &QLineEdit::textChanged, this, &NewApiTokenSheet::updateState);
    connect(&m_store, &ApiTokensStore::isCreatingChanged, this, &NewApiTokenSheet::updateState);
    // Run once so Create starts disabled for the empty name.
    updateState();
}

void NewApiTokenSheet::updateState()
{
    // A name of only spaces keeps Create disabled, and the same trimmed text is what create sends.
    setCanConfirm(!m_name->text().trimmed().isEmpty());
    setBusy(m_store.isCreating());
}

QCoro::Task<> NewApiTokenSheet::create()
{
    QPointer<NewApiTokenSheet> self(this);
    // Kept in this frame: a create still runs when "Cancel" closed the sheet, and its token
    // must still reach the form.
    const std::function<void(const QString &)> onCreated = m_onCreated;
    // Kept as a local in the frame, so the await does not read a member through a sheet that may
    // be gone.
    ApiTokensStore *store = &m_store;
    QString token;
    try {
        // The lifetime sent is the selected item's day count, 30 unless changed.
        token = co_await store->create(m_name->text().trimmed(), m_description->text().trimmed(),
                                       m_lifetime->currentData().toInt());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The alert is shown only while the sheet still exists, and never for a cancellation; the
        // sheet stays open with its fields as they were.
        if (self && !isCancellationError(failure))
            showErrorAlert(this, PresentedError::fromFailure(tr("Couldn't Create Token"), failure));
        co_return;
    }
    // Runs even when the sheet is already gone, because onCreated is the frame's copy.
    if (onCreated)
        onCreated(token);
}

#include "moc_NewApiTokenSheet.cpp"
