/*
 * Shows one webhook's settings and its recent deliveries in a sheet, with the deliveries table
 * model and the helpers its cells use. The constructor ties a LoadStateView to the store's detail
 * resource for this id. Each change of that resource's state calls rebuild, which replaces the
 * whole body with a new summary and deliveries split, restores the selected delivery and then
 * re-enables the switch and refresh button from the store's busy and refreshing flags.
 * m_selectedDeliveryId is shared by the table's selection handler, setSelectedDeliveryId and
 * showSelectedDelivery, and the last of these rebuilds the lower pane from it each time.
 */
#include "WebhookDetailsSheet.h"

#include "SettingsSwitch.h"
#include "SettingsTable.h"
#include "UI/Labels.h"
#include "WebhooksTable.h"

#include "Core/DateTimeFormat.h"
#include "Core/Narrowing.h"
#include "Stores/Integrations/WebhooksStore.h"
#include "UI/WrappingText.h"
#include "UI/CodeBlock.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/WhileAlive.h"
#include "UI/EmptyStateView.h"
#include "UI/Formatters.h"
#include "UI/KeyValueGrid.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/StatusBadge.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/SharedVocabulary.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>

#include <algorithm>
#include <limits>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using StyledCell::Tone;

// Ranges are inclusive. For example 204 gives Success, 302 gives Info and 404 gives Warning, while
// 1xx, 5xx and any code outside 100–599 fall through to Danger.
StyledCell::Tone webhookStatusCodeTone(qint64 code)
{
    if (code >= 200 && code <= 299)
        return Tone::Success;
    if (code >= 300 && code <= 399)
        return Tone::Info;
    if (code >= 400 && code <= 499)
        return Tone::Warning;
    return Tone::Danger;
}

StyledCell::Badge webhookDeliveryBadge(WebhookDelivery::Status status)
{
    // Each known state returns from inside the switch. Unknown breaks out to the shared fallback
    // below, as does any value not named in the enum, which gets a Secondary capsule with no icon.
    switch (status) {
    case WebhookDelivery::Status::Pending:
        return {QCoreApplication::translate("Webhooks", "Pending"), Tone::Warning, QStringLiteral("clock")};
    case WebhookDelivery::Status::Success:
        return {QCoreApplication::translate("Webhooks", "Success"), Tone::Success, QStringLiteral("checkmark")};
    case WebhookDelivery::Status::Failed:
        return {QCoreApplication::translate("Webhooks", "Failed"), Tone::Danger, QStringLiteral("xmark")};
    case WebhookDelivery::Status::Unknown:
        break;
    }
    return {QCoreApplication::translate("Webhooks", "Unknown"), Tone::Secondary, {}};
}

// Integer division and remainder split the count. 1234 ms gives 1 and 234, so "1s 234ms". 2000 ms
// gives 2 and 0, so only "2s". 0 ms gives "0ms", because the milliseconds part is kept whenever
// seconds is zero.
QString webhookDurationText(std::chrono::milliseconds duration)
{
    const qint64 seconds = duration.count() / 1000;
    const qint64 milliseconds = duration.count() % 1000;
    QStringList parts;
    if (seconds > 0)
        parts.append(QCoreApplication::translate("Webhooks", "%1s").arg(QLocale().toString(seconds)));
    if (milliseconds > 0 || seconds == 0)
        parts.append(QCoreApplication::translate("Webhooks", "%1ms").arg(milliseconds));
    return parts.join(QLatin1Char(' '));
}

namespace {

using Delivery = WebhookDelivery;

// Figures and the method are set in the fixed-width font, with `tone` where the column has one.
std::function<QVariant(const Delivery &, int)> fixedWidth(std::function<Tone(const Delivery &)> tone = {})
{
    // Every column built with this helper reports monospaced for every row. A tone is answered
    // only when one was given, and every other role gets an empty QVariant so the column's other
    // accessors decide it.
    return [tone = std::move(tone)](const Delivery &delivery, int role) {
        if (role == StyledCell::MonospacedRole)
            return QVariant(true);
        return role == StyledCell::ToneRole && tone ? QVariant(int(tone(delivery))) : QVariant();
    };
}

} // namespace

// The list order must follow the Column enum in the header, since ColumnWidths and other code
// address columns by those numbers.
std::vector<TableColumn<WebhookDelivery>> WebhookDeliveriesModel::columns(const WebhookDeliveriesModel *model)
{
    constexpr Qt::Alignment figures = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {QStringLiteral("time"), QT_TRANSLATE_NOOP("WebhookDeliveriesModel", "Time"),
         [model](const Delivery &delivery) {
             // The clock is read through model at display time, so relative and timestamp texts
             // follow the model's clock, which tests can replace.
             return QVariant(
                 TableCells::timestampText(delivery.createdAt, TimestampCell::Style::DateTime, model->now(), QLocale()));
         },
         {}, [](const Delivery &delivery) { return QVariant(delivery.createdAt); },
         [model](const Delivery &delivery) { return QVariant(formatRelativeDate(delivery.createdAt, model->now())); },
         fixedWidth()},
        {QStringLiteral("statusCode"), QT_TRANSLATE_NOOP("WebhookDeliveriesModel", "Status Code"),
         [](const Delivery &delivery) {
             // A missing status code shows an em dash, and the tone below then falls back to
             // Tertiary instead of a range colour.
             return QVariant(delivery.responseStatusCode ? QString::number(*delivery.responseStatusCode)
                                                         : QStringLiteral("—"));
         },
         figures, {}, {}, fixedWidth([](const Delivery &delivery) {
             return delivery.responseStatusCode ? webhookStatusCodeTone(*delivery.responseStatusCode) : Tone::Tertiary;
         })},
        {QStringLiteral("method"), QT_TRANSLATE_NOOP("WebhookDeliveriesModel", "Method"),
         [](const Delivery &delivery) { return QVariant(delivery.method); }, {}, {}, {}, fixedWidth()},
        {QStringLiteral("duration"), QT_TRANSLATE_NOOP("SharedVocabulary", "Duration"),
         [](const Delivery &delivery) {
             // A delivery without a duration shows a dash in the Tertiary tone; a measured one
             // uses Primary.
             return QVariant(delivery.duration ? webhookDurationText(*delivery.duration) : QStringLiteral("—"));
         },
         figures, {}, {},
         fixedWidth([](const Delivery &delivery) { return delivery.duration ? Tone::Primary : Tone::Tertiary; })},
        {QStringLiteral("retry"), QT_TRANSLATE_NOOP("WebhookDeliveriesModel", "Retry"), {}, {}, {}, {},
         [](const Delivery &delivery, int role) {
             // This column answers only the badge role, so rows that are not retries show an empty
             // cell.
             if (role != StyledCell::BadgesRole || !delivery.isRetry)
                 return QVariant();
             return QVariant(QVariantList{QVariant::fromValue(StyledCell::Badge{tr("Retry"), Tone::Warning, {}})});
         }},
        {QStringLiteral("status"), QT_TRANSLATE_NOOP("SharedVocabulary", "Status"), {}, {}, {}, {},
         [](const Delivery &delivery, int role) {
             // The accessible text reuses the badge's title, so a screen reader says the same word
             // that the capsule shows.
             if (role == StyledCell::BadgesRole)
                 return QVariant(QVariantList{QVariant::fromValue(webhookDeliveryBadge(delivery.status))});
             return role == Qt::AccessibleTextRole ? QVariant(webhookDeliveryBadge(delivery.status).title) : QVariant();
         }},
    };
}

WebhookDeliveriesModel::WebhookDeliveriesModel(Clock clock, QObject *parent)
    : ClockedTableModel("WebhookDeliveriesModel", columns(this), std::move(clock), parent)
{
    // Rows expose the delivery id under IdRole. The selection handler and setSelectedDeliveryId
    // find rows by this id, not by position, so a selection survives reordering and reloads.
    setRowRole(roleOnly<Delivery>(SettingsTableView::IdRole, [](const Delivery &delivery) { return delivery.id; }));
}

WebhookDetailsSheet::WebhookDetailsSheet(WebhooksStore &store, qint64 webhookId, WebhookDeliveriesModel::Clock clock,
                                         QWidget *parent)
    : SheetDialog(parent), m_store(store), m_webhookId(webhookId), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("webhookDetailsSheet"));
    // Window-modal, so only the parent window is blocked while the sheet is open.
    setWindowModality(Qt::WindowModal);
    setMinimumSize(720, 520);
    // Tall enough for the summary, a few deliveries and the selected one's bodies.
    resize(820, 760);
    // The model is made once, parented to the sheet, and kept across rebuilds; each rebuild only
    // replaces its rows.
    m_model = new WebhookDeliveriesModel(m_clock, this);
    auto *layout = Layouts::column(this, -1, QMargins(0, 0, 0, 12));
    m_content = new QWidget;
    m_contentLayout = Layouts::column(m_content);
    // m_content is what the load state shows once the resource has a value. Until then, rebuild
    // leaves it empty.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray"), std::nullopt),
                                    m_content, nullptr, this);
    WebhooksStore::DetailResource &resource = store.detail(webhookId);
    m_loadState->setResource(&resource);
    m_loadState->retryWithCachedLoad();
    layout->addWidget(m_loadState, 1);
    auto *buttons = Layouts::row(nullptr, -1, QMargins(20, 8, 20, 0));
    buttons->addStretch(1);
    m_done = addDoneButton(buttons);
    layout->addLayout(buttons);

    // A state change rebuilds the whole body. A change of the refreshing or busy flags only
    // re-enables controls, so a refresh in progress does not throw away the widgets.
    connect(&resource, &LoadableResourceBase::stateChanged, this, &WebhookDetailsSheet::rebuild);
    connect(&resource, &LoadableResourceBase::isRefreshingChanged, this, &WebhookDetailsSheet::syncControls);
    connect(&store.toggles(), &StoreMutations::busyIdsChanged, this, &WebhookDetailsSheet::syncControls);
    keepTranslated([this] {
        setWindowTitle(tr("Webhook"));
        m_done->setText(SharedVocabulary::done());
        // The loaded webhook is shown anew with its labels, keeping the selected delivery.
        rebuild();
    });
}

void WebhookDetailsSheet::showEvent(QShowEvent *event)
{
    SheetDialog::showEvent(event);
    // Each time the sheet is shown, a cached load of the detail is started without waiting for its
    // result. The result arrives through stateChanged and rebuild.
    startDetached(loadCachedAction(m_store.detail(m_webhookId)));
}

void WebhookDetailsSheet::rebuild()
{
    // With no loaded value, whether still loading or failed, nothing is rebuilt and the load state
    // view shows that state.
    const WebhookDetail *detail = m_store.detail(m_webhookId).state().value();
    if (!detail)
        return;
    // The old table's selection model is cut off from this sheet before its body is replaced, so
    // selection signals from the outgoing table cannot overwrite m_selectedDeliveryId.
    if (m_table)
        m_table->selectionModel()->disconnect(this);
    PageSwap::replace(m_body, m_contentLayout, [this, detail] {
        auto *body = new QWidget(m_content);
        auto *column = Layouts::column(body, 0);
        column->addWidget(buildSummary(*detail, body));
        auto *divider = new QFrame(body);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        column->addWidget(buildDeliveries(*detail, body), 1);
        return body;
    });
    // The selection is restored only after the new table exists, and syncControls runs after the
    // new switch and refresh button are made, because both replace the widgets that these calls
    // act on.
    followFirstDelivery(*detail);
    syncControls();
}

QWidget *WebhookDetailsSheet::buildSummary(const WebhookDetail &detail, QWidget *body)
{
    const WebhookItem &webhook = detail.webhook;
    auto *summary = new QWidget(body);
    auto *column = Layouts::column(summary, 14, QMargins(20, 20, 20, 20));
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    QLabel *name = Labels::weighted(
        Labels::scaled(Labels::selectable(Labels::plain(webhook.name, summary, QStringLiteral("webhookName"))), 1.4), QFont::Bold);
    header->addWidget(name);
    if (webhook.isVerified) {
        auto *seal = new QLabel(summary);
        seal->setObjectName(QStringLiteral("verifiedSeal"));
        seal->setPixmap(SymbolIcon::pixmap(QStringLiteral("checkmark.seal.fill"), 16, palette().color(QPalette::Highlight)));
        seal->setToolTip(tr("Verified"));
        seal->setAccessibleName(tr("Verified"));
        header->addWidget(seal);
    }
    header->addWidget(new StatusBadge(webhook.isActive ? StatusBadge::Kind::Active : StatusBadge::Kind::Inactive, summary));
    header->addStretch(1);
    header->addWidget(new QLabel(tr("Active", "switched on"), summary));
    m_active = new SettingsSwitch(tr("Active", "switched on"), summary);
    m_active->setObjectName(QStringLiteral("activeSwitch"));
    m_active->setCheckable(true);
    m_active->setChecked(webhook.isActive);
    // The value loaded at build time is captured, so the switch is put back to it on every click,
    // whatever the click did to it.
    connect(m_active, &QAbstractButton::clicked, this, [this, shown = webhook.isActive] {
        // The switch keeps the loaded value; the reloaded detail moves it.
        m_active->setChecked(shown);
        startDetached(whileAlive(&m_store, [id = m_webhookId](WebhooksStore &store) { return store.toggle(id); }));
    });
    header->addWidget(m_active);
    m_refresh = new QToolButton(summary);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_refresh->setIcon(SymbolIcon::icon(QStringLiteral("arrow.clockwise")));
    m_refresh->setAutoRaise(true);
    m_refresh->setToolTip(tr("Refresh"));
    connect(m_refresh, &QToolButton::clicked, this, [this] {
        startDetached(refreshAction(m_store.detail(m_webhookId)));
    });
    header->addWidget(m_refresh);
    column->addLayout(header);
    if (!webhook.description.isEmpty()) {
        QLabel *description = Labels::selectable(
            Labels::secondary(Labels::wrapping(Labels::plain(webhook.description, summary, QStringLiteral("webhookDescription")))));
        column->addWidget(description);
    }
    auto *grid = new KeyValueGrid(summary);
    grid->setObjectName(QStringLiteral("webhookSettings"));
    // Values in these rows use the system fixed-width font. The plain value is passed again as the
    // row's third argument, as it is for the text rows below.
    const auto addMonospacedRow = [grid](const QString &label, const QString &value) {
        auto *text = new WrappingText(value);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        grid->addRow(label, text, value);
    };
    addMonospacedRow(tr("URL"), webhook.url);
    grid->addTextRow(tr("Event"), webhook.eventName(), webhook.eventName());
    // Timeout and Retries show formatted text but pass the raw number as the third argument.
    grid->addTextRow(tr("Timeout"), webhookTimeoutText(webhook.timeoutSeconds, true),
                     QString::number(webhook.timeoutSeconds));
    grid->addTextRow(tr("Retries"), QLocale().toString(webhook.retryCount), QString::number(webhook.retryCount));
    if (!webhook.headers.isEmpty())
        addMonospacedRow(tr("Headers"), webhook.headers.join(QLatin1Char('\n')));
    grid->addTextRow(tr("Created By"), detail.creator, detail.creator);
    // Written as the deliveries' table below writes its times.
    const QString created = DateTimeFormat::format(webhook.createdAt.toLocalTime(), DateTimeFormat::Kind::shortDateTime);
    grid->addTextRow(tr("Created"), created, created);
    const QString updated = DateTimeFormat::format(webhook.updatedAt.toLocalTime(), DateTimeFormat::Kind::shortDateTime);
    grid->addTextRow(tr("Updated"), updated, updated);
    column->addWidget(grid);
    return summary;
}

QWidget *WebhookDetailsSheet::buildDeliveries(const WebhookDetail &detail, QWidget *body)
{
    auto *split = new QSplitter(Qt::Vertical, body);
    split->setObjectName(QStringLiteral("deliveriesSplit"));
    // The model gets the deliveries before the branch, so showSelectedDelivery searches the new
    // list even when it is empty.
    m_model->setDeliveries(detail.deliveries);
    if (detail.deliveries.empty()) {
        auto *none = new ContentUnavailableView(tr("No Deliveries Yet"), QStringLiteral("paperplane"),
                                                tr("Deliveries appear here once the event happens."), split);
        none->setObjectName(QStringLiteral("noDeliveries"));
        split->addWidget(none);
        // With no deliveries there is no table or status bar, so the accessors return null and
        // setSelectedDeliveryId only records the id.
        m_table = nullptr;
        m_status = nullptr;
    } else {
        auto *pane = new QWidget(split);
        auto *column = Layouts::column(pane, 0);
        auto *table = new QTableView(pane);
        table->setObjectName(QStringLiteral("deliveriesTable"));
        table->setModel(m_model);
        table->setItemDelegate(new StyledCellDelegate(table));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->verticalHeader()->hide();
        // The time column takes the width the others leave.
        new ColumnWidths(table->horizontalHeader(), {{120, 150}, {70, 90}, {56, 70}, {64, 80}, {50, 60}, {70, 90}},
                         WebhookDeliveriesModel::Time);
        // The splitter gave the list what the delivery pane left, about two rows: it keeps room
        // for a few rows of its own.
        const int shownRows = std::min(int(detail.deliveries.size()), minimumShownDeliveries);
        const int rowHeight = std::max(table->verticalHeader()->defaultSectionSize(),
                                       table->itemDelegate()->sizeHint(QStyleOptionViewItem(), m_model->index(0, 0)).height());
        table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + shownRows * rowHeight
                                + 2 * table->frameWidth());
        column->addWidget(table, 1);
        m_status = new TableStatusBar(pane);
        m_status->setObjectName(QStringLiteral("deliveriesStatus"));
        // The total chooses the noun's form; it is shown in the locale's digits.
        const int pluralCount = countShown(detail.totalDeliveries);
        // For example, 20 loaded of 1253 in total reads "20 of 1,253 deliveries" in an English
        // locale.
        m_status->setSummary(tr("%1 of %2 deliveries", nullptr, pluralCount)
                                 .arg(QLocale().toString(qint64(detail.deliveries.size())),
                                      QLocale().toString(detail.totalDeliveries)));
        column->addWidget(m_status);
        m_table = table;
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            // Selection is single-row, so the first selected row is the only one; with nothing
            // selected the id is cleared.
            const QModelIndexList rows = m_table->selectionModel()->selectedRows();
            m_selectedDeliveryId = rows.isEmpty() ? std::nullopt
                                                  : std::optional(rows.first().data(SettingsTableView::IdRole).toLongLong());
            showSelectedDelivery();
        });
        split->addWidget(pane);
        // The table pane gets the stretch, so extra height goes to the list and not to the
        // delivery pane.
        split->setStretchFactor(0, 1);
    }
    // The delivery pane is created even without deliveries, so it can show "No Delivery Selected".
    m_deliveryPane = new QStackedWidget(split);
    m_deliveryPane->setObjectName(QStringLiteral("deliveryPane"));
    split->addWidget(m_deliveryPane);
    return split;
}

void WebhookDetailsSheet::followFirstDelivery(const WebhookDetail &detail)
{
    // The first delivery's id is compared with the previous one to tell whether new deliveries
    // arrived at the top.
    const std::optional<qint64> first =
        detail.deliveries.empty() ? std::nullopt : std::optional(detail.deliveries.front().id);
    const bool listed = m_selectedDeliveryId
                        && std::any_of(detail.deliveries.begin(), detail.deliveries.end(),
                                       [this](const WebhookDelivery &d) { return d.id == *m_selectedDeliveryId; });
    // m_firstDeliveryId is empty only before the first detail, which separates that case from an
    // earlier list with no deliveries. If the list [8, 7] becomes [9, 8, 7], the first changes: a
    // selected 7 is still listed and kept, but a selected 3 that is gone moves to 9.
    if (!m_firstDeliveryId || *m_firstDeliveryId != first) {
        m_firstDeliveryId = first;
        if (!listed)
            m_selectedDeliveryId = first;
    } else if (!listed) {
        // The first delivery is unchanged: a cleared or vanished selection stays empty.
        m_selectedDeliveryId = std::nullopt;
    }
    // This is applied even when the id is unchanged, because after a rebuild the table is new and
    // has no selection yet.
    setSelectedDeliveryId(m_selectedDeliveryId);
}

void WebhookDetailsSheet::setSelectedDeliveryId(std::optional<qint64> id)
{
    m_selectedDeliveryId = id;
    if (m_table) {
        // Selection signals are blocked so that selecting rows here does not run the selection
        // handler. The delivery pane is then rebuilt once, below.
        const QSignalBlocker blocker(m_table->selectionModel());
        m_table->clearSelection();
        // Every row is checked against the id. With no id the table is only cleared.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (id && m_model->index(row, 0).data(SettingsTableView::IdRole).toLongLong() == *id)
                m_table->selectRow(row);
        }
    }
    showSelectedDelivery();
}

void WebhookDetailsSheet::showSelectedDelivery()
{
    // The pane is missing before the first detail has been built.
    if (!m_deliveryPane)
        return;
    // All earlier pages are removed, and deleteLater defers their deletion until control returns
    // to the event loop.
    while (m_deliveryPane->count() > 0) {
        QWidget *old = m_deliveryPane->widget(0);
        m_deliveryPane->removeWidget(old);
        old->deleteLater();
    }
    const WebhookDelivery *selected = nullptr;
    for (const WebhookDelivery &delivery : m_model->deliveries()) {
        if (m_selectedDeliveryId && delivery.id == *m_selectedDeliveryId) {
            selected = &delivery;
            break;
        }
    }
    if (!selected) {
        auto *none = new ContentUnavailableView(tr("No Delivery Selected"), QStringLiteral("doc.plaintext"),
                                                std::nullopt, m_deliveryPane);
        none->setObjectName(QStringLiteral("noDeliverySelected"));
        m_deliveryPane->addWidget(none);
        return;
    }
    auto *bodies = new QWidget(m_deliveryPane);
    bodies->setObjectName(QStringLiteral("deliveryBodies"));
    auto *row = Layouts::row(bodies, 12, QMargins(12, 12, 12, 12));
    // A body that is present, even an empty one, gets a code block. An absent body gets an "Empty"
    // placeholder with a stretch under it so the heading stays at the top. Both carry the same
    // object name.
    const auto addBody = [bodies, row](const QString &title, const std::optional<QString> &body, const QString &name) {
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        auto *heading = new QLabel(title, bodies);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        column->addWidget(heading);
        if (body) {
            auto *code = new CodeBlock(*body, CodeBlock::Language::plain, std::nullopt, bodies);
            code->setObjectName(name);
            column->addWidget(code, 1);
        } else {
            auto *empty = new QLabel(QCoreApplication::translate("Webhooks", "Empty"), bodies);
            empty->setObjectName(name);
            empty->setForegroundRole(QPalette::PlaceholderText);
            column->addWidget(empty);
            column->addStretch(1);
        }
        row->addLayout(column, 1);
    };
    addBody(tr("Request"), selected->requestBody, QStringLiteral("requestBody"));
    addBody(tr("Response"), selected->responseBody, QStringLiteral("responseBody"));
    m_deliveryPane->addWidget(bodies);
}

void WebhookDetailsSheet::syncControls()
{
    // Both controls are null until the first detail is built. The switch is disabled while a
    // toggle for this webhook is in progress, and refresh is disabled while the detail is
    // refreshing.
    if (m_active)
        m_active->setEnabled(!m_store.toggles().isBusy(m_webhookId));
    if (m_refresh)
        m_refresh->setEnabled(!m_store.detail(m_webhookId).isRefreshing());
}

#include "moc_WebhookDetailsSheet.cpp"
