#pragma once

#include "Stores/Navigation/DeepLinkDestination.h"

#include <QUrl>

#include <variant>

// What one received link is for this application: the web sign-in's return, a place inside
// the application, or nothing. Built once per link and consumed at once.
struct IncomingURL
{
    struct AuthCallback
    {
        QUrl url; // the whole link, query included
    };
    struct Ignored {};

    std::variant<AuthCallback, DeepLinkDestination, Ignored> value;

    // Links from outside (the command line, the Open Link sheet) are taken only in the app
    // scheme or on the service's own web site; any other link is ignored.
    static IncomingURL classify(const QUrl &url);
    static bool isAccepted(const QUrl &url);

    bool isAuthCallback() const { return std::holds_alternative<AuthCallback>(value); }
    bool isIgnored() const { return std::holds_alternative<Ignored>(value); }
    const DeepLinkDestination *destination() const { return std::get_if<DeepLinkDestination>(&value); }
    const AuthCallback *authCallback() const { return std::get_if<AuthCallback>(&value); }
};
