#pragma once

#include "AuthEndpoints.h"
#include "FakeGraphQLClient.h"
#include "Platform/ScriptedPasskeyAuthenticator.h"
#include "RecordingUrlOpener.h"
#include "ServiceDouble.h"
#include "Services/AuthService.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <memory>

// The service double with the sign-in endpoints, a keychain in memory, a browser and an
// authenticator that record, and a fake GraphQL client; the API and web base URLs point at the
// double. Built fresh for each test.
struct AuthFixture
{
    AuthFixture()
    {
        AuthEndpoints::registerOn(service);
        // The scripted authenticator signs nothing; these tests check what the client sends.
        AuthEndpoints::acceptUncheckedPasskeys(service);
        const bool listening = service.listen();
        Q_ASSERT(listening);
        const QByteArray base = service.baseUrl().toEncoded();
        qputenv("ORVELLA_API_BASE_URL", base);
        qputenv("ORVELLA_WEB_BASE_URL", base);
        graphQL.answers.insert(QStringLiteral("FetchCurrentUser"),
                               QJsonObject{{QStringLiteral("fetchUser"),
                                            QJsonObject{{QStringLiteral("id"), 1},
                                                        {QStringLiteral("login"), QStringLiteral("demo")},
                                                        {QStringLiteral("email"), QStringLiteral("demo@orvella.dev")},
                                                        {QStringLiteral("avatar"), QStringLiteral("https://orvella.dev/a.png")}}}});
    }

    // An AuthService over the fixture's keychain, recording its events.
    std::unique_ptr<AuthService> makeAuth(PasskeyAuthenticator *passkeys = nullptr)
    {
        auto auth = std::make_unique<AuthService>(keychain, network, browser, passkeys ? passkeys : &authenticator);
        auth->setNetworkService(&graphQL);
        auth->onAuthEvent = [this](const AuthEvent &event) { events.append(event); };
        return auth;
    }

    ServiceDouble service;
    MemoryKeychainBackend backend;
    KeychainService keychain{backend};
    QNetworkAccessManager network;
    RecordingUrlOpener browser;
    ScriptedPasskeyAuthenticator authenticator;
    FakeGraphQLClient graphQL;
    QList<AuthEvent> events;
};
