/*
 * Checks how ServiceConfiguration picks the API base URL and builds endpoint URLs from it. Data
 * rows pass resolveBaseUrl an override and a fixed fallback. Accepted overrides come back
 * normalised, and refused ones give the fallback. appendingPath is checked for slash handling, and
 * environmentOverride drives apiBaseUrl through the ORVELLA_API_BASE_URL variable.
 */
#include "Core/ServiceConfiguration.h"

#include <QTest>

class tst_ServiceConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolveBaseUrl_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("expected");

        const QString fallback = QStringLiteral("https://api.example.test");
        QTest::newRow("no override") << QString() << fallback;
        QTest::newRow("blank override") << QStringLiteral("   ") << fallback;
        QTest::newRow("https remote") << QStringLiteral("https://staging.example.test/") << QStringLiteral("https://staging.example.test");
        QTest::newRow("http loopback ip") << QStringLiteral("http://127.0.0.1:8123") << QStringLiteral("http://127.0.0.1:8123");
        // Any 127.x.y.z address counts as loopback, not only 127.0.0.1.
        QTest::newRow("http loopback range") << QStringLiteral("http://127.3.2.1:80") << QStringLiteral("http://127.3.2.1:80");
        QTest::newRow("http localhost") << QStringLiteral("http://localhost:9000") << QStringLiteral("http://localhost:9000");
        QTest::newRow("http ipv6 loopback") << QStringLiteral("http://[::1]:9000") << QStringLiteral("http://[::1]:9000");
        // Plain HTTP to anything but this machine would send tokens in the clear.
        QTest::newRow("http remote refused") << QStringLiteral("http://api.example.test") << fallback;
        QTest::newRow("http private range refused") << QStringLiteral("http://192.168.1.10") << fallback;
        // The host must be a loopback address as a whole. A name that merely begins with one is a
        // remote host.
        QTest::newRow("http loopback-looking name refused") << QStringLiteral("http://127.0.0.1.example.test") << fallback;
        QTest::newRow("other scheme refused") << QStringLiteral("ftp://127.0.0.1") << fallback;
        QTest::newRow("user info refused") << QStringLiteral("https://user:pw@api.example.test") << fallback;
        QTest::newRow("relative refused") << QStringLiteral("api.example.test") << fallback;
    }

    void resolveBaseUrl()
    {
        QFETCH(QString, override);
        QFETCH(QString, expected);
        // This must match the fallback text in the data rows, because results are compared as
        // strings.
        const QUrl fallback(QStringLiteral("https://api.example.test"));
        QCOMPARE(ServiceConfiguration::resolveBaseUrl(override, fallback).toString(), expected);
    }

    void appendingPath_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        // Exactly one slash joins base and path, whatever either side carries. A path already on
        // the base is kept in front.
        QTest::newRow("component") << "https://a.test" << "api/v2/graphql" << "https://a.test/api/v2/graphql";
        QTest::newRow("leading slash") << "https://a.test" << "/api/v1/beacon" << "https://a.test/api/v1/beacon";
        QTest::newRow("base with slash") << "https://a.test/" << "api/v1/server-info" << "https://a.test/api/v1/server-info";
        QTest::newRow("base with path") << "http://127.0.0.1:8080/root" << "api/v2/graphql" << "http://127.0.0.1:8080/root/api/v2/graphql";
    }

    void appendingPath()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(ServiceConfiguration::appendingPath(QUrl(base), path).toString(), expected);
    }

    void environmentOverride()
    {
        // apiBaseUrl reads the variable on each call, so setting it between calls changes the
        // result. A refused value falls back to defaultApiBaseUrl.
        qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:4567");
        QCOMPARE(ServiceConfiguration::apiBaseUrl(), QUrl(QStringLiteral("http://127.0.0.1:4567")));
        qputenv("ORVELLA_API_BASE_URL", "http://evil.example.test");
        QCOMPARE(ServiceConfiguration::apiBaseUrl(), ServiceConfiguration::defaultApiBaseUrl());
        qunsetenv("ORVELLA_API_BASE_URL");
        // With the variable unset, only the scheme is checked, so the test does not depend on the
        // default host.
        QCOMPARE(ServiceConfiguration::apiBaseUrl().scheme(), QStringLiteral("https"));
    }
};

QTEST_GUILESS_MAIN(tst_ServiceConfiguration)
#include "tst_ServiceConfiguration.moc"
