#pragma once

#include <QString>

class ServiceDouble;

// The sign-in, passkey and beacon endpoints of the service double, with two demo accounts a
// person or a test can sign in with:
//   demo@orvella.dev / orvella-demo            user 1842, login "mchen": the user the GraphQL
//                                              fixtures describe
//   regulated@orvella.dev / orvella-demo       user 2, login "regulated"; its beacon asks for
//                                              the ByteDance regulation challenge
// Passkeys registered through the double are kept; a passkey sign-in is checked against them
// (challenge, relying party, signature, counter) and signs in as the passkey's user.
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

void registerOn(ServiceDouble &service);
// Replaces the passkey finish calls with ones that check only the form of what they are sent and
// sign in as the demo user: for a scripted authenticator, which signs nothing.
void acceptUncheckedPasskeys(ServiceDouble &service);

} // namespace AuthEndpoints
