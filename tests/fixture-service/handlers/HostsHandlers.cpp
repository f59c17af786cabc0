// The user's machines in the service double: FetchUserHosts lists the fixture's hosts less the
// ones DeleteHost removed ("hosts" state); deleting a host that is not listed is an error.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

namespace HostsHandlers {
namespace {

const FixtureList kHosts(QStringLiteral("FetchUserHosts"), {"data", "fetchUser", "hosts", "edges"}, QStringLiteral("hosts"));

const ServiceDoubleHandlers::Registration fetchHosts("FetchUserHosts", kHosts.listing(), "hosts");

const ServiceDoubleHandlers::Registration deleteHost("DeleteHost", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    return kHosts.removal(call, call.variables.value("id"), QStringLiteral("deleteHost"), QStringLiteral("Host not found"));
}, "hosts");

} // namespace
} // namespace HostsHandlers
