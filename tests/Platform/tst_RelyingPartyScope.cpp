/*
 * Tests RelyingPartyScope with two data-driven tables. The first pairs a requested id with the
 * page's host and the spelling the passkey should receive. The second asks isPublicSuffix directly
 * whether a domain counts as public. Each row names the case it covers, and the matching test slot
 * fetches the columns and compares one result.
 */
#include "Platform/RelyingPartyScope.h"

#include <QTest>

// A web site may use its own host or a registrable domain it belongs to as its passkeys' relying
// party, never a public suffix nor another site's name, and hands the key its own spelling.
class tst_RelyingPartyScope : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relyingPartyFor_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("handedToKey"); // empty: refused
        QTest::newRow("the host itself") << "app.orvella.dev" << "app.orvella.dev" << "app.orvella.dev";
        QTest::newRow("registrable parent") << "orvella.dev" << "app.orvella.dev" << "orvella.dev";
        QTest::newRow("parent two levels up") << "orvella.dev" << "a.b.orvella.dev" << "orvella.dev";
        QTest::newRow("intermediate parent") << "b.orvella.dev" << "a.b.orvella.dev" << "b.orvella.dev";
        // The id arrives in capitals, yet the row expects the lowercase spelling to be handed to
        // the key.
        QTest::newRow("service's capitals") << "ORVELLA.dev" << "app.orvella.dev" << "orvella.dev";
        QTest::newRow("public suffix") << "dev" << "app.orvella.dev" << "";
        QTest::newRow("two-label public suffix") << "co.uk" << "shop.example.co.uk" << "";
        QTest::newRow("under a two-label suffix") << "example.co.uk" << "shop.example.co.uk" << "example.co.uk";
        QTest::newRow("private-section suffix") << "github.io" << "orvella.github.io" << "";
        // The row expects foo.ck itself to count as a public suffix under a wildcard rule, so no
        // registrable domain exists between it and a.foo.ck.
        QTest::newRow("wildcard suffix") << "foo.ck" << "a.foo.ck" << "";
        QTest::newRow("the host is a public suffix") << "orvella.dev" << "dev" << "";
        QTest::newRow("a child of the host") << "x.app.orvella.dev" << "app.orvella.dev" << "";
        QTest::newRow("sibling") << "api.orvella.dev" << "app.orvella.dev" << "";
        // "vella.dev" ends the host's text but does not start at a dot, so it is not a parent
        // domain and must be refused.
        QTest::newRow("suffix without a label boundary") << "vella.dev" << "app.orvella.dev" << "";
        QTest::newRow("another site") << "evil.example" << "app.orvella.dev" << "";
        QTest::newRow("trailing dot") << "orvella.dev." << "app.orvella.dev" << "";
        QTest::newRow("leading dot") << ".orvella.dev" << "app.orvella.dev" << "";
        QTest::newRow("empty") << "" << "app.orvella.dev" << "";
        QTest::newRow("with a port") << "orvella.dev:443" << "app.orvella.dev" << "";
        QTest::newRow("with a path") << "orvella.dev/x" << "app.orvella.dev" << "";
        // A Unicode id matches a host written in its xn-- form, and the key receives the xn--
        // spelling, not the one the service sent.
        QTest::newRow("unicode spelling of the host") << u"bücher.example"_qs << "xn--bcher-kva.example"
                                                       << "xn--bcher-kva.example";
        QTest::newRow("unicode parent") << u"bücher.example"_qs << "shop.xn--bcher-kva.example"
                                        << "xn--bcher-kva.example";
        QTest::newRow("same address") << "127.0.0.1" << "127.0.0.1" << "127.0.0.1";
        // For an IP address only the exact same address is accepted, even where the id matches the
        // host's trailing dot-separated parts.
        QTest::newRow("address suffix") << "0.0.1" << "127.0.0.1" << "";
        QTest::newRow("address's public suffix part") << "0.1" << "127.0.0.1" << "";
        QTest::newRow("another address") << "127.0.0.2" << "127.0.0.1" << "";
        QTest::newRow("a name for an address") << "localhost" << "127.0.0.1" << "";
        QTest::newRow("localhost itself") << "localhost" << "localhost" << "localhost";
    }

    void relyingPartyFor()
    {
        QFETCH(QString, id);
        QFETCH(QString, host);
        QFETCH(QString, handedToKey);
        const std::optional<QString> relyingParty = RelyingPartyScope::relyingPartyFor(id, host);
        // value_or turns a refusal (nullopt) into an empty QString, which is what the empty rows
        // of handedToKey expect.
        QCOMPARE(relyingParty.value_or(QString()), handedToKey);
    }

    void publicSuffixes_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("isPublic");
        QTest::newRow("top-level domain") << "dev" << true;
        QTest::newRow("second-level suffix") << "co.uk" << true;
        QTest::newRow("private-section suffix") << "github.io" << true;
        QTest::newRow("unicode suffix") << u"公司.cn"_qs << true;
        QTest::newRow("registrable domain") << "orvella.dev" << false;
        QTest::newRow("subdomain") << "app.orvella.dev" << false;
        // A string with a space is no valid domain, and the row expects it to count as public, so
        // it can never become a relying party.
        QTest::newRow("not a domain") << "a b.dev" << true;
    }

    void publicSuffixes()
    {
        QFETCH(QString, domain);
        QFETCH(bool, isPublic);
        QCOMPARE(RelyingPartyScope::isPublicSuffix(domain), isPublic);
    }
};

QTEST_GUILESS_MAIN(tst_RelyingPartyScope)
#include "tst_RelyingPartyScope.moc"
