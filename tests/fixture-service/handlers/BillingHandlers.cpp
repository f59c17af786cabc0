// The money side of the service double: the checkout endpoint mints a hosted page for the three
// price keys (any other key is unknown, 404), and FetchUserProfile then shows the purchase: paid
// for a month after a plan key, 500 more bonus credits after each credit pack. With
// ORVELLA_DOUBLE_FREE_PROFILE set, the profile starts on the free plan. FetchUserVirtualInvoices
// answers the last twelve of twenty months, the newest with seven careers. The teams' answers are
// TeamsHandlers.cpp's.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonArray>

namespace {

const QString billingState = QStringLiteral("billing");

// Records the purchase in the billing state, which FetchUserProfile reads, before answering. A
// plan key sets "paid"; any other key adds 500 to "bonusAdded". Example: two credit-pack calls
// leave bonusAdded at 1000.
ServiceDouble::Reply checkoutPage(const char *priceKey, bool upgrades, QJsonObject &state)
{
    if (upgrades)
        state.insert(QStringLiteral("paid"), true);
    else
        state.insert(QStringLiteral("bonusAdded"), state.value(QStringLiteral("bonusAdded")).toDouble() + 500);
    // The REST envelope: status 0, msg "ok", and data.url ending in the price key.
    const QJsonObject body{{QStringLiteral("status"), 0},
                           {QStringLiteral("msg"), QStringLiteral("ok")},
                           {QStringLiteral("data"),
                            QJsonObject{{QStringLiteral("url"),
                                         QStringLiteral("https://checkout.stripe.example/c/pay/") + QLatin1String(priceKey)}}}};
    // Always HTTP 200 with the body as compact JSON.
    return {200, QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

// Each of the three keys has its own registered path. All three pass "billing" as the state key,
// the same one the profile handler passes.
const ServiceDoubleHandlers::RestRegistration monthly(
    "POST", "/api/v1/stripe/checkout/kestrove_monthly", "billing",
    [](const ServiceDouble::RecordedRequest &, QJsonObject &state) { return checkoutPage("kestrove_monthly", true, state); });
const ServiceDoubleHandlers::RestRegistration yearly(
    "POST", "/api/v1/stripe/checkout/kestrove_yearly", "billing",
    [](const ServiceDouble::RecordedRequest &, QJsonObject &state) { return checkoutPage("kestrove_yearly", true, state); });
const ServiceDoubleHandlers::RestRegistration creditPack(
    "POST", "/api/v1/stripe/checkout/pzawzg_zffc_481", "billing",
    [](const ServiceDouble::RecordedRequest &, QJsonObject &state) { return checkoutPage("pzawzg_zffc_481", false, state); });

// Rebuilds the fixture's profile from the purchases recorded in the billing state.
const ServiceDoubleHandlers::Registration profile("FetchUserProfile", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    QJsonObject body = call.service.fixture(call.operationName);
    QJsonObject data = body.value(QStringLiteral("data")).toObject();
    QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
    // With no fetchUser in the fixture, the handler answers nothing of its own.
    if (user.isEmpty())
        return std::nullopt;
    // Clearing planEndAt turns the fixture's user into a free one.
    if (qEnvironmentVariableIsSet("ORVELLA_DOUBLE_FREE_PROFILE"))
        user.insert(QStringLiteral("planEndAt"), QJsonValue::Null);
    // Checked after the environment switch, so a plan bought in the run wins over a free start.
    // The plan ends 30 × 86400 = 2,592,000 seconds after the current time, in epoch seconds.
    if (call.state.value(QStringLiteral("paid")).toBool())
        user.insert(QStringLiteral("planEndAt"), double(QDateTime::currentSecsSinceEpoch() + 30 * 86400));
    QJsonObject credits = user.value(QStringLiteral("creditBalance")).toObject();
    // The added bonus goes on top of the fixture's bonusBalance; a missing balance counts as 0.
    credits.insert(QStringLiteral("bonusBalance"), credits.value(QStringLiteral("bonusBalance")).toDouble()
                                                       + call.state.value(QStringLiteral("bonusAdded")).toDouble());
    user.insert(QStringLiteral("creditBalance"), credits);
    // The JSON values are copies, so each nested level is written back from the inside out.
    data.insert(QStringLiteral("fetchUser"), user);
    body.insert(QStringLiteral("data"), data);
    return body;
}, "billing");

const ServiceDoubleHandlers::Registration invoices("FetchUserVirtualInvoices", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    QJsonObject body = call.service.fixture(call.operationName);
    QJsonObject data = body.value(QStringLiteral("data")).toObject();
    QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
    QJsonObject edge = user.value(QStringLiteral("virtualInvoices")).toObject();
    const QJsonArray fixtureNodes = edge.value(QStringLiteral("nodes")).toArray();
    // With no fixture invoices there is nothing to repeat, so the handler answers nothing of its
    // own.
    if (fixtureNodes.isEmpty())
        return std::nullopt;
    // Older months repeat the fixture's under new ids, each a month before the one above it.
    QJsonArray nodes;
    // Always twelve nodes. The first n are the fixture's own nodes, where n is the fixture's node
    // count (capped at twelve); each later node copies fixture node i % n. Example: with three
    // fixture nodes, node 3 copies node 0.
    for (int i = 0; i < 12; ++i) {
        QJsonObject node = fixtureNodes.at(i % fixtureNodes.size()).toObject();
        if (i >= fixtureNodes.size()) {
            // Reads the node appended just before, already shifted, so each copy steps one month
            // and one id below the node above it. This works only because nodes are appended in
            // order.
            const QJsonObject above = nodes.at(i - 1).toObject();
            const QDateTime start = QDateTime::fromSecsSinceEpoch(qint64(above.value(QStringLiteral("startDate")).toDouble()), Qt::UTC)
                                        .addMonths(-1);
            node.insert(QStringLiteral("id"), above.value(QStringLiteral("id")).toInteger() - 1);
            node.insert(QStringLiteral("startDate"), double(start.toSecsSinceEpoch()));
            // The end is one second before the start one month later.
            node.insert(QStringLiteral("endDate"), double(start.addMonths(1).toSecsSinceEpoch() - 1));
        }
        nodes.append(node);
    }
    QJsonObject newest = nodes.at(0).toObject();
    QJsonArray careers;
    const QStringList cities{QStringLiteral("Berlin"), QStringLiteral("Lisbon"), QStringLiteral("Toronto"),
                             QStringLiteral("Singapore"), QStringLiteral("Austin"), QStringLiteral("Oslo"),
                             QStringLiteral("Kyoto")};
    // The newest invoice gets seven careers with ids 40 to 46 and salaries 1200 to 1800 in steps
    // of 100; they replace any careers the fixture has.
    for (int i = 0; i < cities.size(); ++i) {
        careers.append(QJsonObject{{QStringLiteral("__typename"), QStringLiteral("Career")},
                                   {QStringLiteral("id"), 40 + i},
                                   {QStringLiteral("companyName"), QStringLiteral("Northwind Labs %1").arg(i + 1)},
                                   {QStringLiteral("title"), QStringLiteral("Staff Engineer")},
                                   {QStringLiteral("monthlySalary"), 1200.0 + 100 * i},
                                   {QStringLiteral("location"), cities.at(i)}});
    }
    newest.insert(QStringLiteral("workingCareers"), careers);
    nodes.replace(0, newest);
    edge.insert(QStringLiteral("nodes"), nodes);
    // Twenty is the total the answer reports, while only twelve nodes are sent.
    edge.insert(QStringLiteral("total"), 20);
    user.insert(QStringLiteral("virtualInvoices"), edge);
    data.insert(QStringLiteral("fetchUser"), user);
    body.insert(QStringLiteral("data"), data);
    return body;
});

} // namespace
