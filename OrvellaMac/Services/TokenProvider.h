#pragma once

#include <QString>

#include <functional>
#include <optional>

// Gives the bearer token for one request: the stored access token, or nothing when nobody is
// signed in. Called anew for every request, so a sign-in or sign-out takes effect at the next one;
// the token is never kept anywhere else.
using TokenProvider = std::function<std::optional<QString>()>;
