// The user's phones and scheduled jobs in the service double ("devices" state): MuteDevice
// sets a device's "mutedUntil" (null unmutes) and CancelScheduledJob takes a job off the list,
// and FetchUserDevices answers with both.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

namespace DevicesHandlers {
namespace {

// The devices array; its edits are kept under "devices" inside the "devices" state that all three
// operations share.
const FixtureList kDevices(QStringLiteral("FetchUserDevices"), {"data", "fetchUser", "devices"}, QStringLiteral("devices"));
// The scheduled jobs of the same fixture, edited under "scheduledJobs" so the two lists' edits
// stay apart.
const FixtureList kJobs(QStringLiteral("FetchUserDevices"), {"data", "fetchUser", "scheduledJobs", "edges"},
                        QStringLiteral("scheduledJobs"));

const ServiceDoubleHandlers::Registration fetchDevices("FetchUserDevices", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    using namespace ServiceDoubleHandlers;
    const QStringList devicesPath{"data", "fetchUser", "devices"};
    // answer() edits only one list, so the jobs and their count come from it and the edited
    // devices array is swapped in afterwards; no count beside the devices is adjusted.
    const QJsonObject withJobs = kJobs.answer(call.service, call.state);
    return withValueAt(withJobs, devicesPath, kDevices.items(call.service, call.state));
}, "devices");

const ServiceDoubleHandlers::Registration muteDevice("MuteDevice", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject input = call.variables.value("input").toObject();
    const QJsonValue id = input.value("id");
    if (!kDevices.find(call.service, call.state, id))
        return ServiceDoubleHandlers::errorAnswer(QStringLiteral("Device not found"));
    // Anything but a number, including a missing field, stores null, which unmutes.
    const QJsonValue mutedUntil = input.value("mutedUntil").isDouble() ? input.value("mutedUntil") : QJsonValue(QJsonValue::Null);
    kDevices.change(call.state, id, QJsonObject{{"mutedUntil", mutedUntil}});
    // Read again so the answer shows the merged fields; the device cannot be missing, since it was
    // found above and change() removes nothing.
    const QJsonObject device = *kDevices.find(call.service, call.state, id);
    return ServiceDoubleHandlers::dataAnswer("muteDevice", QJsonObject{{"__typename", "UserDevice"},
                                                                       {"id", device.value("id")},
                                                                       {"mutedUntil", device.value("mutedUntil")},
                                                                       {"pushEnabled", device.value("pushEnabled")}});
}, "devices");

const ServiceDoubleHandlers::Registration cancelJob("CancelScheduledJob", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // The job is matched by its "id" against the "taskId" variable.
    return kJobs.removal(call, call.variables.value("taskId"), QStringLiteral("cancelScheduledJob"),
                         QStringLiteral("Scheduled job not found"));
}, "devices");

} // namespace
} // namespace DevicesHandlers
