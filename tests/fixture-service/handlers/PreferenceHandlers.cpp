// The user's preferences and the site's configuration in the service double. What
// UpdateUserPreference is given is kept ("preference" state) and written over the fixture's
// preference in FetchUserPreference and in FetchCurrentUser; what UpdateSiteConfiguration is
// given is kept ("siteConfiguration" state) and shows in FetchSiteConfiguration, with the time
// of the change.

#include "PreferenceHandlers.h"

#include "BuiltInHandlers.h"
#include "FixtureList.h"

#include <QDateTime>

namespace PreferenceHandlers {
namespace {

const QStringList kPreferencePath{"data", "fetchUser", "preference"};
const QStringList kSiteConfigurationPath{"data", "admin", "siteConfiguration"};

QJsonObject merged(QJsonObject object, const QJsonObject &fields)
{
    for (auto field = fields.begin(); field != fields.end(); ++field)
        object.insert(field.key(), field.value());
    return object;
}

// The fixture's body with the kept fields written over the object at the path; only the fields
// the object has, so that the answer keeps the shape its operation selects.
QJsonObject withKept(const QJsonObject &body, const QStringList &path, const QJsonObject &kept)
{
    using namespace ServiceDoubleHandlers;
    QJsonObject own = valueAt(body, path).toObject();
    if (own.isEmpty())
        return body;
    for (auto field = kept.begin(); field != kept.end(); ++field) {
        if (own.contains(field.key()))
            own.insert(field.key(), field.value());
    }
    return withValueAt(body, path, own);
}

const ServiceDoubleHandlers::Registration fetchPreference("FetchUserPreference", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    return withKept(call.service.fixture(call.operationName), kPreferencePath, call.state.value("fields").toObject());
}, "preference");

const ServiceDoubleHandlers::Registration updatePreference("UpdateUserPreference", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject fields = merged(call.state.value("fields").toObject(), call.variables.value("input").toObject());
    call.state.insert("fields", fields);
    const QJsonObject preference = ServiceDoubleHandlers::valueAt(
        withKept(call.service.fixture("FetchUserPreference"), kPreferencePath, fields), kPreferencePath).toObject();
    return ServiceDoubleHandlers::dataAnswer("updateUserPreference", preference);
}, "preference");

const ServiceDoubleHandlers::Registration fetchSiteConfiguration("FetchSiteConfiguration",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
    return withKept(call.service.fixture(call.operationName), kSiteConfigurationPath, call.state.value("fields").toObject());
}, "siteConfiguration");

const ServiceDoubleHandlers::Registration updateSiteConfiguration("UpdateSiteConfiguration",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
    QJsonObject fields = merged(call.state.value("fields").toObject(), call.variables.value("input").toObject());
    fields.insert("updatedAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    call.state.insert("fields", fields);
    const QJsonObject configuration = ServiceDoubleHandlers::valueAt(
        withKept(call.service.fixture("FetchSiteConfiguration"), kSiteConfigurationPath, fields), kSiteConfigurationPath).toObject();
    return ServiceDoubleHandlers::dataAnswer(
        "updateSiteConfiguration",
        QJsonObject{{"__typename", "SiteConfigurationResult"}, {"siteConfiguration", configuration}});
}, "siteConfiguration");

} // namespace

QJsonObject currentUserWithPreference(const QJsonObject &body, const QJsonObject &state)
{
    return withKept(body, kPreferencePath, state.value("fields").toObject());
}

} // namespace PreferenceHandlers
