// The signed-in user's profile picture: FetchCurrentUser names an avatar the double itself
// serves (GET /avatars/1842.png, a small PNG), so screens and shared images that show the
// avatar load a real picture from the double. Its preference follows UpdateUserPreference.

#include "BuiltInHandlers.h"
#include "PreferenceHandlers.h"

#include <QJsonObject>

namespace {

constexpr auto kAvatarPath = "/avatars/1842.png";

// A 64 × 64 violet disc on transparency.
QByteArray avatarPng()
{
    return QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200000040000000400806000000aa6971de000000c84944415478daeddbdb118230104051eab2365bb6062cc061044dc23e4e6628e09ebf90dd6d73d69ce7e3b55ff9da059701191d9e066276785888d5e16120ee0ebf15225afc5284a8f14b10a2c74f45c8123f05215bfc5084acf14310b2c7ff855025fe6784d600d5e22f23b406a81a7f1aa13540f5f8af08ad01bac41f220000d018a05bfc07020000000000000000000000ee036e830000f82fe8afb0b7012f438d01bc0e03302001c090943139839246650d4b1b97b7306165c6d294b5398b9356672d4f173f6fcedc1b723bf7d19f0000000049454e44ae426082");
}

const ServiceDoubleHandlers::Registration currentUser(
    "FetchCurrentUser",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        QJsonObject body = PreferenceHandlers::currentUserWithPreference(call.service.fixture(call.operationName), call.state);
        QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
        if (user.isEmpty())
            return body;
        QUrl avatar = call.service.baseUrl();
        avatar.setPath(QLatin1String(kAvatarPath));
        user.insert(QStringLiteral("avatar"), avatar.toString());
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    },
    "preference");

const ServiceDoubleHandlers::RestRegistration avatar("GET", kAvatarPath, "",
    [](const ServiceDouble::RecordedRequest &, QJsonObject &) {
        return ServiceDouble::Reply{200, avatarPng(), "image/png"};
    });

} // namespace
