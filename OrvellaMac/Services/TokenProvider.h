#pragma once

#include <QString>

#include <functional>
#include <optional>

// Gives the bearer token for one request: the stored access token, or nothing when nobody is
// signed in. Called anew for every request, so a sign-in or sign-out takes effect at the next one;
// the token is never kept anywhere else.
using TokenProvider = std::function<std::optional<QString>()>;

// Told of a 401 answer with the bearer token its request carried (nothing when it carried none),
// so that an answer to an earlier session's request can be told from one to the current session's.
using UnauthorizedCallback = std::function<void(const std::optional<QString> &sentToken)>;
