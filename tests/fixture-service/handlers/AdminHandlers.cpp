// The admin console's feature flags in the service double: one set of flags (the fixture's at
// first) kept in the "featureFlags" state, so that a change shows in the next list.
// AdminFetchFeatureFlags lists archived flags only when "includeArchived" is true;
// AdminUpdateFeatureFlag, AdminSetFeatureFlagArchived and AdminCreateFeatureFlag change the set.

#include "BuiltInHandlers.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

// Passed as the state key of all four registrations below, so each of them reads and writes the
// same "flags" entry.
const char *const kStateKey = "featureFlags";
// One fixed stamp instead of the clock, so answers repeat exactly: change() writes it as
// "updatedAt", and a created flag gets it as both "createdAt" and "updatedAt".
const QString kUpdatedAt = QStringLiteral("2026-12-14T09:21:00Z");

// Seeds "flags" from the AdminFetchFeatureFlags fixture (data.featureFlags) the first time any of
// the four handlers runs, whichever it is; if the fixture lacks a level, the set starts empty.
QJsonArray flags(ServiceDouble::OperationCall &call)
{
    // Seeding only while the key is absent keeps every later write-back; reseeding on each call
    // would undo the previous change.
    if (!call.state.contains(QStringLiteral("flags"))) {
        call.state.insert(QStringLiteral("flags"), call.service.fixture(QStringLiteral("AdminFetchFeatureFlags"))
                                                       .value(QStringLiteral("data")).toObject()
                                                       .value(QStringLiteral("featureFlags")).toArray());
    }
    // A copy: the handlers that change the set write it back.
    return call.state.value(QStringLiteral("flags")).toArray();
}

// The error answer for update and archive when no flag carries the asked id: data is null and
// errors holds one message.
QJsonObject notFound()
{
    return QJsonObject{{"data", QJsonValue::Null},
                       {"errors", QJsonArray{QJsonObject{{"message", "Feature flag not found"}}}}};
}

// Applies the change to the flag with the id, writes the set back and gives the changed flag.
std::optional<QJsonObject> change(ServiceDouble::OperationCall &call, qint64 id,
                                  const std::function<void(QJsonObject &)> &edit)
{
    // Linear search by "id"; only the first matching flag is changed. A call with no "id" variable
    // asks for id 0.
    QJsonArray all = flags(call);
    for (qsizetype index = 0; index < all.size(); ++index) {
        QJsonObject flag = all.at(index).toObject();
        if (flag.value(QStringLiteral("id")).toInteger() != id)
            continue;
        edit(flag);
        // Stamped after edit, so an "updatedAt" sent in the input never survives.
        flag.insert(QStringLiteral("updatedAt"), kUpdatedAt);
        all.replace(index, flag);
        // Needed because flags() returns a copy. Without this write-back the change would show in
        // this answer but not in the next list. Example: id 7 at index 2 is edited, replaced at
        // index 2, and the whole array is stored again.
        call.state.insert(QStringLiteral("flags"), all);
        return flag;
    }
    return std::nullopt;
}

const ServiceDoubleHandlers::Registration fetchFlags("AdminFetchFeatureFlags", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // A missing "includeArchived" counts as false.
    const bool includeArchived = call.variables.value(QStringLiteral("includeArchived")).toBool(false);
    QJsonArray listed;
    for (const QJsonValue &flag : flags(call)) {
        // A flag with no "archived" field counts as not archived. Example: three flags, one
        // archived, includeArchived false: two listed.
        if (includeArchived || !flag.toObject().value(QStringLiteral("archived")).toBool())
            listed.append(flag);
    }
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("featureFlags"), listed);
}, kStateKey);

const ServiceDoubleHandlers::Registration updateFlag("AdminUpdateFeatureFlag", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject input = call.variables.value(QStringLiteral("input")).toObject();
    // The input's fields replace the flag's fields one for one, shallowly: a nested value in the
    // input replaces the whole stored value. Keys the input omits stay as they were. change() runs
    // edit before it returns, so the reference to input is still live.
    const auto flag = change(call, call.variables.value(QStringLiteral("id")).toInteger(), [&input](QJsonObject &flag) {
        for (auto field = input.begin(); field != input.end(); ++field)
            flag.insert(field.key(), field.value());
    });
    // A success answers with the whole changed flag.
    return flag ? ServiceDoubleHandlers::dataAnswer(QStringLiteral("updateFeatureFlag"), *flag) : notFound();
}, kStateKey);

const ServiceDoubleHandlers::Registration archiveFlag("AdminSetFeatureFlagArchived", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // A missing "archived" reads as false, so such a call unarchives the flag.
    const bool archived = call.variables.value(QStringLiteral("archived")).toBool();
    const auto flag = change(call, call.variables.value(QStringLiteral("id")).toInteger(),
                             [archived](QJsonObject &flag) { flag.insert(QStringLiteral("archived"), archived); });
    if (!flag)
        return notFound();
    // Unlike update, this answer carries only the id and the new archived value, not the whole
    // flag.
    return ServiceDoubleHandlers::dataAnswer(
        QStringLiteral("setFeatureFlagArchived"),
        QJsonObject{{"__typename", "FeatureFlag"}, {"id", flag->value(QStringLiteral("id"))}, {"archived", archived}});
}, kStateKey);

const ServiceDoubleHandlers::Registration createFlag("AdminCreateFeatureFlag", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject input = call.variables.value(QStringLiteral("input")).toObject();
    QJsonArray all = flags(call);
    // The new id is one past the largest id in the set, and at least 1. Example: ids 3, 9 and 4
    // give 10; an empty set gives 1.
    qint64 nextId = 1;
    for (const QJsonValue &flag : std::as_const(all))
        nextId = qMax(nextId, flag.toObject().value(QStringLiteral("id")).toInteger() + 1);
    // Missing input fields fall back to false, an empty array or an empty string; "key" is copied
    // as given. A new flag always starts unarchived.
    const QJsonObject flag{{"__typename", "FeatureFlag"},
                           {"id", nextId},
                           {"key", input.value(QStringLiteral("key"))},
                           {"enabled", input.value(QStringLiteral("enabled")).toBool(false)},
                           {"isGlobal", input.value(QStringLiteral("isGlobal")).toBool(false)},
                           {"scope", input.value(QStringLiteral("scope")).toArray()},
                           {"archived", false},
                           {"description", input.value(QStringLiteral("description")).toString()},
                           {"createdAt", kUpdatedAt},
                           {"updatedAt", kUpdatedAt}};
    all.append(flag);
    // Written back so the next AdminFetchFeatureFlags lists the new flag.
    call.state.insert(QStringLiteral("flags"), all);
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("createFeatureFlag"), flag);
}, kStateKey);

} // namespace
