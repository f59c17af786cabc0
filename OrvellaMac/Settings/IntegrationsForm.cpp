/*
 * Builds the Integrations form and keeps it in step with the two stores. Store state, busy-id,
 * refreshing and table-selection signals feed the sync methods: these push each store's current
 * value into its table, recompute which bar buttons are enabled and invalidate the size hint.
 * Every sheet goes through presentSheet, which keeps at most one open and tells sheets apart by an
 * identity string. Revoke and delete wait for the shared confirmation and then start the store
 * call detached. Loading starts from showEvent rather than the constructor, and the width asked
 * for follows the tables through an event filter.
 */
#include "IntegrationsForm.h"

#include "ApiTokenRevealSheet.h"
#include "ApiTokensTable.h"
#include "NewApiTokenSheet.h"
#include "NewWebhookSheet.h"
#include "SettingsPaneSize.h"
#include "SettingsResourceRows.h"
#include "SettingsSection.h"
#include "SettingsTableActionBar.h"
#include "WebhookDetailsSheet.h"
#include "WebhooksTable.h"

#include "App/Navigation/SettingsRouter.h"
#include "Stores/Integrations/ApiTokensStore.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/WhileAlive.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

IntegrationsForm::IntegrationsForm(ApiTokensStore &tokens, WebhooksStore &webhooks, SettingsRouter &router,
                                   UserDefaults &defaults, Clock clock, QWidget *parent)
    : QWidget(parent), m_tokens(tokens), m_webhooks(webhooks), m_router(router), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("integrationsForm"));
    SettingsPaneSize::applyGrowing(this, SettingsPaneSize::integrationsHeight);
    // The tables are made before the sections, because buildTokensSection and buildWebhooksSection
    // hand them to their SettingsResourceRows.
    m_tokensTable = new ApiTokensTable(defaults, m_clock);
    m_webhooksTable = new WebhooksTable(webhooks, defaults, m_clock);
    auto *layout = Layouts::column(this);
    // The sections create m_tokensBar, m_webhooksBar and m_details, which the sync calls at the
    // end of the constructor dereference, so they must be built first.
    QWidget *tokensSection = buildTokensSection();
    QWidget *webhooksSection = buildWebhooksSection();
    auto *form = static_cast<QScrollArea *>(makeSettingsForm(this, {tokensSection, webhooksSection}));
    layout->addWidget(form);
    // The two tables share the pane's height, rather than leaving it empty below short tables.
    for (SettingsTableView *table : {static_cast<SettingsTableView *>(m_tokensTable), static_cast<SettingsTableView *>(m_webhooksTable)})
        table->setFillsHeight(true);
    // The width asked for follows the tables, which are laid out once they show their rows.
    m_tokensTable->installEventFilter(this);
    m_webhooksTable->installEventFilter(this);
    // The two sections get equal stretch and the layout's last item gets none, so spare height is
    // split between the sections instead of going to that item.
    auto *sections = static_cast<QBoxLayout *>(form->widget()->layout());
    sections->setStretchFactor(tokensSection, 1);
    sections->setStretchFactor(webhooksSection, 1);
    sections->setStretch(sections->count() - 1, 0);

    m_confirmation = new DestructiveConfirmation(this);
    // The store addresses are copied into locals, which live in the coroutine frame; the lambda's
    // own capture of this lives in the lambda object, not the frame, and is not relied on after
    // the first suspension.
    m_refresh = new RefreshCommandModifier(this, [this]() -> QCoro::Task<> {
        QPointer<IntegrationsForm> self(this);
        ApiTokensStore *tokens = &m_tokens;
        WebhooksStore *webhooks = &m_webhooks;
        // Both start before either is awaited.
        QCoro::Task<> tokensRefresh = tokens->tokens().refresh();
        QCoro::Task<> webhooksRefresh = webhooks->refresh();
        co_await tokensRefresh;
        co_await webhooksRefresh;
    });
    // Each alert watches one mutation group and shows its failures under the given title; webhook
    // toggles and deletions share one title.
    new StoreErrorAlert(this, tr("Couldn't Revoke Token"), tokens.revocations());
    new StoreErrorAlert(this, tr("Couldn't Update Webhook"), webhooks.toggles());
    new StoreErrorAlert(this, tr("Couldn't Update Webhook"), webhooks.deletions());

    // State changes refill a table; busy ids and selection changes only recompute the bars; either
    // store's refreshing flag feeds one combined indicator.
    connect(&tokens.tokens(), &LoadableResourceBase::stateChanged, this, &IntegrationsForm::syncTokens);
    connect(&webhooks.webhooks(), &LoadableResourceBase::stateChanged, this, &IntegrationsForm::syncWebhooks);
    connect(&tokens.revocations(), &StoreMutations::busyIdsChanged, this, &IntegrationsForm::syncBars);
    connect(&webhooks.deletions(), &StoreMutations::busyIdsChanged, this, &IntegrationsForm::syncBars);
    connect(&tokens.tokens(), &LoadableResourceBase::isRefreshingChanged, this, &IntegrationsForm::syncRefreshing);
    connect(&webhooks.webhooks(), &LoadableResourceBase::isRefreshingChanged, this, &IntegrationsForm::syncRefreshing);
    connect(m_tokensTable, &SettingsTableView::selectedIdChanged, this, &IntegrationsForm::syncBars);
    connect(m_webhooksTable, &SettingsTableView::selectedIdChanged, this, &IntegrationsForm::syncBars);
    connect(m_tokensTable, &ApiTokensTable::revokeRequested, this, &IntegrationsForm::requestRevoke);
    connect(m_webhooksTable, &WebhooksTable::deleteWebhookRequested, this, &IntegrationsForm::requestDelete);
    connect(m_webhooksTable, &WebhooksTable::detailsRequested, this, &IntegrationsForm::showWebhookDetails);
    connect(&router, &SettingsRouter::focusWebhookIdChanged, this, &IntegrationsForm::followFocus);
    // Run once by hand, so the form shows what the stores already hold and follows a webhook focus
    // that was set before the form existed.
    syncTokens();
    syncWebhooks();
    syncRefreshing();
    followFocus();
}

IntegrationsForm::~IntegrationsForm()
{
    // m_sheet is a QPointer, so a sheet the user already closed (and that deleted itself) reads
    // null and is skipped here.
    if (m_sheet)
        m_sheet->deleteLater();
}

QWidget *IntegrationsForm::buildTokensSection()
{
    auto *section = new SettingsSection(
        tr("API Tokens"), tr("A token lets the CLI, scripts and other tools use the Orvella API as you. Keep it secret."));
    section->setObjectName(QStringLiteral("apiTokensSection"));
    section->addRow(new SettingsResourceRows(m_tokens.tokens(), tr("No API Tokens"),
                                             tr("Create a token to use the Orvella API from scripts and other tools."),
                                             m_tokensTable));
    m_tokensBar = new SettingsTableActionBar(tr("New Token…"), tr("Revoke Token…"));
    m_tokensBar->setObjectName(QStringLiteral("apiTokensBar"));
    // The new-token sheet's callback replaces that sheet with a reveal sheet; because the identity
    // is new each time ("revealToken-1", then "revealToken-2"), it never matches an open sheet and
    // so is never ignored.
    connect(m_tokensBar, &SettingsTableActionBar::addRequested, this, [this] {
        presentSheet(QStringLiteral("newToken"), [this]() -> QDialog * {
            QPointer<IntegrationsForm> self(this);
            // The sheet keeps its own copy of this callback and may call it after the form is
            // gone, so the form is reached only through the checked QPointer.
            return new NewApiTokenSheet(m_tokens, [self](const QString &token) {
                if (!self)
                    return;
                // The secret lives only in the reveal sheet; its identity is a counter, not the token.
                self->presentSheet(QStringLiteral("revealToken-%1").arg(++self->m_revealCount),
                                   [self, token]() -> QDialog * { return new ApiTokenRevealSheet(token, self); });
            }, this);
        });
    });
    connect(m_tokensBar, &SettingsTableActionBar::removeRequested, this, [this] {
        // The selected id is looked up again in the model; if it no longer names a token, for
        // example after a refresh removed it, nothing happens.
        if (const ApiTokenItem *token = m_tokensTable->tokensModel()->token(m_tokensTable->selectedId().toLongLong()))
            requestRevoke(*token);
    });
    section->addRow(m_tokensBar);
    return section;
}

QWidget *IntegrationsForm::buildWebhooksSection()
{
    auto *section = new SettingsSection(
        tr("Webhooks"), tr("Each active webhook gets a POST request with a JSON payload when its event happens."));
    section->setObjectName(QStringLiteral("webhooksSection"));
    section->addRow(new SettingsResourceRows(m_webhooks.webhooks(), tr("No Webhooks"),
                                             tr("Add a webhook to get a POST request whenever its event happens."),
                                             m_webhooksTable));
    // Handed to the webhooks bar as an extra control; syncBars enables it whenever a webhook is
    // selected.
    m_details = new QPushButton(tr("Details…"));
    m_details->setObjectName(QStringLiteral("webhookDetailsButton"));
    m_details->setFlat(true);
    connect(m_details, &QPushButton::clicked, this, [this] {
        if (m_webhooksTable->selectedId().isValid())
            showWebhookDetails(m_webhooksTable->selectedId().toLongLong());
    });
    m_webhooksBar = new SettingsTableActionBar(tr("New Webhook…"), tr("Delete Webhook…"), m_details);
    m_webhooksBar->setObjectName(QStringLiteral("webhooksBar"));
    connect(m_webhooksBar, &SettingsTableActionBar::addRequested, this, [this] {
        presentSheet(QStringLiteral("newWebhook"), [this]() -> QDialog * { return new NewWebhookSheet(m_webhooks, this); });
    });
    connect(m_webhooksBar, &SettingsTableActionBar::removeRequested, this, [this] {
        // As with tokens, a selected id that no longer names a webhook in the model does nothing.
        if (const WebhookItem *webhook = m_webhooksTable->webhooksModel()->webhook(m_webhooksTable->selectedId().toLongLong()))
            requestDelete(*webhook);
    });
    section->addRow(m_webhooksBar);
    return section;
}

void IntegrationsForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Called on every show; whether a load actually starts is left to startLoadIfNeeded.
    startLoadIfNeeded(m_tokens.tokens());
    startLoadIfNeeded(m_webhooks.webhooks());
}

bool IntegrationsForm::eventFilter(QObject *watched, QEvent *event)
{
    // A table's resize, show or hide changes what sizeHint computes, so the cached hint is
    // invalidated; the event itself is passed on unchanged.
    if ((watched == m_tokensTable || watched == m_webhooksTable)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void IntegrationsForm::presentSheet(const QString &identity, const std::function<QDialog *()> &make)
{
    // Asking again for the sheet already open does nothing, so a second click or link for the same
    // webhook does not stack sheets. With "webhookDetails-4" open, another "webhookDetails-4"
    // returns here, while "webhookDetails-9" first removes the old sheet.
    if (m_sheet && m_sheetIdentity == identity)
        return;
    if (m_sheet) {
        // Replaced, not closed by the user: the old sheet goes without a trace.
        QDialog *old = m_sheet;
        // m_sheet is cleared before the old sheet is hidden, so while it hides it is no longer the
        // form's current sheet.
        m_sheet = nullptr;
        old->hide();
        old->deleteLater();
    }
    QDialog *sheet = make();
    // A sheet the user closes deletes itself; the QPointer then reads null and sheetIdentity
    // returns an empty string.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    m_sheetIdentity = identity;
    // open() shows the dialog window-modal and returns at once, unlike exec().
    sheet->open();
}

void IntegrationsForm::showWebhookDetails(qint64 webhookId)
{
    // The id is part of the identity, so details of one webhook replace those of another, while
    // the same webhook asked again is ignored.
    presentSheet(QStringLiteral("webhookDetails-%1").arg(webhookId),
                 [this, webhookId]() -> QDialog * { return new WebhookDetailsSheet(m_webhooks, webhookId, m_clock, this); });
}

void IntegrationsForm::followFocus()
{
    const std::optional<qint64> id = m_router.focusWebhookId();
    if (!id)
        return;
    // Cleared first, so the same link followed again sets it again.
    m_router.setFocusWebhookId(std::nullopt);
    // The row is selected before the sheet opens, so the details button and bars already match the
    // webhook shown.
    m_webhooksTable->setSelectedId(*id);
    showWebhookDetails(*id);
}

void IntegrationsForm::requestRevoke(const ApiTokenItem &token)
{
    // The token is captured by value, and the revoke is only started, detached, from the
    // confirmation's confirm action.
    const auto revoke = whileAlive(&m_tokens, [token](ApiTokensStore &store) { return store.revoke(token); });
    m_confirmation->present([] { return tr("Revoke This Token?"); }, [] { return tr("Revoke"); },
                            [] { return tr("Anything using this token stops working right away. This can't be undone."); },
                            [revoke] { startDetached(revoke); });
}

void IntegrationsForm::requestDelete(const WebhookItem &webhook)
{
    // Only the webhook's id is captured; the delete is started, detached, only from the
    // confirmation's confirm action.
    const auto remove = whileAlive(&m_webhooks, [id = webhook.id](WebhooksStore &store) { return store.deleteWebhook(id); });
    m_confirmation->present([] { return tr("Delete This Webhook?"); }, [] { return tr("Delete"); },
                            [] { return tr("Deliveries stop and the webhook's delivery history is removed. This can't be undone."); },
                            [remove] { startDetached(remove); });
}

QSize IntegrationsForm::sizeHint() const
{
    int wanted = SettingsPaneSize::width;
    for (const SettingsTableView *table : {static_cast<const SettingsTableView *>(m_tokensTable),
                                           static_cast<const SettingsTableView *>(m_webhooksTable)}) {
        // What the sections put around a table is known once it is laid out.
        if (table->isVisible())
            wanted = std::max(wanted, width() - table->width() + table->wholeWidth());
    }
    return {wanted, SettingsPaneSize::integrationsHeight};
}

void IntegrationsForm::syncTokens()
{
    const auto *tokens = m_tokens.tokens().state().value();
    // When the state holds no value, the table gets an empty list instead of keeping old rows.
    m_tokensTable->tokensModel()->setTokens(tokens ? *tokens : std::vector<ApiTokenItem>());
    // The bars follow, because the selected token may have just left the model; the geometry
    // follows, because the table's width may have changed.
    syncBars();
    updateGeometry();
}

void IntegrationsForm::syncWebhooks()
{
    const auto *data = m_webhooks.webhooks().state().value();
    m_webhooksTable->setWebhooks(data ? data->webhooks : std::vector<WebhookItem>());
    const PageStateKind kind = m_webhooks.webhooks().stateKind();
    // The webhooks bar shows only once the list has loaded or is known empty, and is hidden in
    // every other state.
    m_webhooksBar->setVisible(kind == PageStateKind::Loaded || kind == PageStateKind::Empty);
    syncBars();
    updateGeometry();
}

void IntegrationsForm::syncBars()
{
    m_tokensTable->setRevokingIds(m_tokens.revocations().busyIds());
    const QVariant token = m_tokensTable->selectedId();
    // Remove needs a selection that still names a row in the model and whose id is not already
    // being revoked or deleted; Details needs only a valid selection.
    m_tokensBar->setCanRemove(token.isValid() && m_tokensTable->tokensModel()->token(token.toLongLong())
                              && !m_tokens.revocations().isBusy(token.toLongLong()));
    const QVariant webhook = m_webhooksTable->selectedId();
    m_webhooksBar->setCanRemove(webhook.isValid() && m_webhooksTable->webhooksModel()->webhook(webhook.toLongLong())
                                && !m_webhooks.deletions().isBusy(webhook.toLongLong()));
    m_details->setEnabled(webhook.isValid());
}

void IntegrationsForm::syncRefreshing()
{
    // The indicator shows refreshing while either store is.
    m_refresh->setIsRefreshing(m_tokens.tokens().isRefreshing() || m_webhooks.webhooks().isRefreshing());
}

#include "moc_IntegrationsForm.cpp"
