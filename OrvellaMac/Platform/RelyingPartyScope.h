#pragma once

#include <QString>

#include <optional>

// The web's rule for which relying party ids a site may use for its passkeys, as browsers apply
// it: the site's host itself, or a suffix of it that is still a registrable domain by the
// public-suffix list (libpsl's, the newer of its built-in list and the system's). PasskeyService
// asks it before every ceremony.
namespace RelyingPartyScope {

// The relying party id the site at host may use for id, spelled as the host spells it (ASCII,
// lower case), so that the key hashes the same bytes a browser's key would; nothing when id is
// another site's, a public suffix (`dev`, `co.uk`) or no domain at all. An IP address matches
// only itself.
std::optional<QString> relyingPartyFor(const QString &id, const QString &host);

// Whether domain (ASCII or Unicode, any case) is a public suffix, under which anyone may register.
bool isPublicSuffix(const QString &domain);

} // namespace RelyingPartyScope
