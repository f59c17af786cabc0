// REST and checkout bodies: the checkout answer (the page's address, or the failure its status
// and body make), the server information, a signed-in user's record and the GraphQL envelope
// with its errors. The first byte picks the checkout answer's status; the rest is the body.
#include "FuzzGraphQLClient.h"

#include "API/Operations/FetchCurrentUser.h"
#include "Services/CheckoutService.h"
#include "Services/GraphQLResponse.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Services/ServerInfoResponse.h"
#include "Services/User.h"

#include <QJsonArray>

#include <array>

namespace {

void readCheckout(int status, const QByteArray &body)
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    if (!FuzzRun::run(keychain.saveToken(QStringLiteral("token"))))
        std::abort();
    CheckoutService checkout(keychain, [status, body](HttpRequest, std::stop_token) -> QCoro::Task<HttpResponse> {
        co_return HttpResponse{status, body};
    });
    if (const std::optional<QUrl> page = FuzzRun::run(checkout.mintCheckoutURL(QStringLiteral("price_1")))) {
        // Only an https page is ever handed on.
        if (page->scheme() != QLatin1String("https"))
            std::abort();
    }
}

void readEnvelope(const QByteArray &body)
{
    try {
        const GraphQLResponse response = GraphQLResponse::decode(
            body, OrvellaAPI::OperationRequest::of(OrvellaAPI::FetchCurrentUserQuery{}));
        for (const QJsonValue &error : response.errors.value_or(QJsonArray()))
            (void)GraphQLResponse::errorText(error);
    } catch (const LocalizedError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzRun::quietLogs();
    constexpr std::array<int, 8> statuses{200, 200, 400, 401, 403, 404, 500, 302};
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    readCheckout(statuses[data[0] % statuses.size()], body);
    try {
        (void)ServerInfoResponse::decode(body);
    } catch (const LocalizedError &) {
    }
    (void)User::fromJson(QJsonDocument::fromJson(body).object());
    readEnvelope(body);
    return 0;
}
