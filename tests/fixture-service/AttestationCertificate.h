#pragma once

#include "Es256Key.h"

#include <QByteArray>
#include <QString>

#include <variant>

// The certificate of a packed attestation statement: the software security key issues one for
// its batch key, and the service double's passkey checks read one back with the requirements a
// relying party holds it to. Both only use the static functions.
class AttestationCertificate
{
public:
    // A DER certificate for key, signed by key itself: version 3, organisational unit
    // "Authenticator Attestation", no certificate authority, aaguid in FIDO's extension.
    static QByteArray issue(const Es256Key &key, const QByteArray &aaguid);
    // The P-256 key of a DER certificate that meets those requirements, with aaguid in its FIDO
    // extension where it has one; the refusal's text otherwise.
    static std::variant<Es256Key, QString> read(const QByteArray &der, const QByteArray &aaguid);
};
