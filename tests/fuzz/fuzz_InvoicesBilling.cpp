// Invoices and billing: the virtual invoices through their loader, each read as the invoices
// table and paper show it, and the user's profile as the billing screens read it (the plan,
// its renewal, the credits).
#include "FuzzGraphQLClient.h"

#include "Screens/Billing/BillingTexts.h"
#include "Stores/Billing/BillingValues.h"
#include "Stores/Invoices/InvoiceFormats.h"
#include "Stores/Invoices/VirtualInvoiceListItem.h"
#include "Stores/Invoices/VirtualInvoicesStore.h"
#include "Stores/Invoices/VirtualInvoicesTableModel.h"

#include <QLocale>

namespace {

// A fixed clock, so the plan, renewal and summary texts depend on the input alone.
const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

void readInvoices(const VirtualInvoicesLoader::Answer &answer)
{
    std::vector<VirtualInvoiceListItem> rows;
    qint64 sum = answer.total % 7;
    for (const VirtualInvoiceNode &node : answer.nodes) {
        const VirtualInvoiceListItem item{node};
        for (const VirtualInvoiceActivity &activity : item.activities())
            sum += VirtualInvoiceActivity::rawValue(activity.kind).size();
        // The split text may be absent; it then counts as empty.
        sum += VirtualInvoicesTableModel::splitText(item).value_or(QString()).size();
        sum += invoicePeriodText(node, QLocale::c()).size() + invoiceMonthText(node, QLocale::c()).size();
        sum += InvoiceFormats::invoiceNumber(item.id(), QLocale::c()).size();
        // An invoice with no personal share is formatted as a share of 0.
        sum += InvoiceFormats::percentOneDecimal(item.personalShare().value_or(0), QLocale::c()).size();
        rows.push_back(item);
    }
    VirtualInvoicesTableModel model;
    // The rows go to the model only after every node has been read on its own, so the model sees
    // the same items the formatters did.
    model.setRows(std::move(rows));
    // Every cell the model reports is read under its display, tool tip and user roles.
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole)})
                sum += model.data(model.index(row, column), role).isValid();
        }
    }
    (void)sum;
}

void readProfile(const ProfileUserRecord &user)
{
    const BillingSummary summary = BillingSummary::of(user, now);
    qint64 sum = BillingSnapshot::of(user, now).isPaid + summary.renewsAt.has_value();
    sum += BillingTexts::formatCredits(creditBalanceOf(user).bonusBalance, QLocale::c()).size();
    sum += BillingTexts::planNameText(user, now).size() + BillingTexts::planSummaryText(user, now).size();
    // The input sets both quota and use, so this difference may be negative or zero.
    sum += BillingTexts::wholeDollars(summary.credits.monthlyQuota - summary.credits.monthlyUsed, QLocale::c()).size();
    if (summary.renewsAt)
        sum += BillingTexts::dayText(*summary.renewsAt, QLocale::c()).size();
    (void)sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGraphQLClient client(data, size);
    // run() gives none when the loader fails with one of the application's errors; only a loaded
    // first page is read.
    if (const auto answer = FuzzRun::run(VirtualInvoicesLoader{client}.fetch(1, FetchPolicy::Refresh)))
        readInvoices(*answer);
    // The same client answers this operation with the same "data", so a profile exists only when
    // that data also passes this query's selections.
    const auto profile = FuzzRun::run(
        client.fetch(OrvellaAPI::FetchUserProfileQuery{1, OrvellaAPI::Nullable<QString>()}, CachePolicy::NetworkOnly));
    if (profile)
        readProfile(profile->fetchUser());
    return 0;
}
