#pragma once

#include <QString>

class ServiceDouble;

// The sign-in, passkey and beacon endpoints of the service double, with two demo accounts a
// person or a test can sign in with:
//   demo@orvella.dev / orvella-demo            user 1842, login "mchen": the user the GraphQL
//                                              fixtures describe
//   regulated@orvella.dev / orvella-demo       user 2, login "regulated"; its beacon asks for
//                                              the ByteDance regulation challenge
// Passkeys registered through the double are kept after the checks a relying party makes (client
// data, origin, relying party, attestation); a passkey sign-in is checked against them
// (challenge, origin, relying party, signature, counter) and signs in as the passkey's user.
namespace AuthEndpoints {

inline constexpr char demoEmail[] = "demo@orvella.dev";
inline constexpr char regulatedEmail[] = "regulated@orvella.dev";
inline constexpr char demoPassword[] = "orvella-demo";
inline constexpr char demoToken[] = "demo-access-token";
inline constexpr char demoRefreshToken[] = "demo-refresh-token";
inline constexpr char regulatedToken[] = "regulated-access-token";
inline constexpr qint64 demoUserId = 1842;
inline constexpr qint64 regulatedUserId = 2;
// The passkey sign-in session the begin call hands out (a space and a plus sign inside, so a
// client that does not encode them is caught).
inline constexpr char passkeySessionId[] = "demo session+1";

// What the double's passkey endpoints expect of a client's ceremonies.
struct PasskeySite
{
    // The web origin the client data must name; empty for "http://" and the Host header the
    // client reached the double with.
    QString origin;
    // The relying party whose hash the key's data must carry; empty for the host the client
    // reached the double on. The options name it (a sign-in's only when it is set) as
    // optionsRelyingPartyId spells it, or as itself when that is empty.
    QString relyingPartyId;
    QString optionsRelyingPartyId;
    // The attestation the registration options ask for; empty leaves the member out.
    QString attestation = QStringLiteral("direct");
};

void registerOn(ServiceDouble &service);
// Serves the passkey endpoints for site, with no passkey registered (registerOn serves them for
// the default site).
void servePasskeysFor(ServiceDouble &service, const PasskeySite &site);
// Replaces the passkey finish calls with ones that check only the form of what they are sent and
// sign in as the demo user: for a scripted authenticator, which signs nothing.
void acceptUncheckedPasskeys(ServiceDouble &service);

} // namespace AuthEndpoints
