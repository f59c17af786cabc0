#pragma once

#include <QString>

// Each word's first letter upper case and the rest lower case; the spaces stay as they are.
QString capitalizedWords(const QString &text);
// An identifier as the service sends it ("password_reset") as words ("Password Reset").
QString humanizedIdentifier(const QString &identifier);
