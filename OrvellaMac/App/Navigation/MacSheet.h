#pragma once

#include <QString>

// A sheet presented over the main window. Equal when the same kind with equal payload; the
// identifier tells sheets apart for presentation.
struct MacSheet
{
    enum class Kind { publicProfile, teamInvite, invitations, upgradeConfirmed, openLink };

    Kind kind = Kind::invitations;
    QString payload; // the login of publicProfile, the token of teamInvite; empty otherwise

    static MacSheet publicProfile(QString login) { return {Kind::publicProfile, std::move(login)}; }
    static MacSheet teamInvite(QString token) { return {Kind::teamInvite, std::move(token)}; }
    static MacSheet invitations() { return {Kind::invitations, {}}; }
    static MacSheet upgradeConfirmed() { return {Kind::upgradeConfirmed, {}}; }
    static MacSheet openLink() { return {Kind::openLink, {}}; }

    // "publicProfile-<login>", "teamInvite-<token>", "invitations", "upgradeConfirmed", "openLink"
    QString id() const;

    bool operator==(const MacSheet &) const = default;
};

size_t qHash(const MacSheet &sheet, size_t seed = 0);
