// The user's sign-in identities and passkeys in the service double ("identities" state):
// RenamePasskey and DeletePasskey change the passkeys FetchUserIdentities lists.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

namespace IdentitiesHandlers {
namespace {

// The passkeys array; its edits live under "passkeys" in the "identities" state that all three
// operations share.
const FixtureList kPasskeys(QStringLiteral("FetchUserIdentities"), {"data", "fetchUser", "passkeys"},
                            QStringLiteral("passkeys"));

// The listing answers the fixture with renames and deletions applied, and moves a count beside the
// passkeys if the fixture has one.
const ServiceDoubleHandlers::Registration fetchIdentities("FetchUserIdentities", kPasskeys.listing(), "identities");

const ServiceDoubleHandlers::Registration renamePasskey("RenamePasskey", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonValue id = call.variables.value("id");
    if (!kPasskeys.find(call.service, call.state, id))
        return ServiceDoubleHandlers::errorAnswer(QStringLiteral("Passkey not found"));
    // A missing name reads as an empty string and is stored.
    const QString name = call.variables.value("name").toString();
    kPasskeys.change(call.state, id, QJsonObject{{"name", name}});
    // The answer echoes the id as the variables gave it, with the new name.
    return ServiceDoubleHandlers::dataAnswer(
        "renamePasskey", QJsonObject{{"__typename", "UserPasskey"}, {"id", id}, {"name", name}});
}, "identities");

const ServiceDoubleHandlers::Registration deletePasskey("DeletePasskey", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    return kPasskeys.removal(call, call.variables.value("id"), QStringLiteral("deletePasskey"), QStringLiteral("Passkey not found"));
}, "identities");

} // namespace
} // namespace IdentitiesHandlers
