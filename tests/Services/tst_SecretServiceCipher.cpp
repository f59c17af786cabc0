/*
 * Tests SecretServiceCipher's key agreement and AES-CBC sealing, and the CryptoLibrary loader
 * behind it. A cipher starts plain and passes secrets through unchanged. `generateKeyPair` takes
 * it out of plain mode even when it fails, and from then on `seal` and `open` only work once
 * `agree` has accepted the other side's public value. A sealed secret carries the IV in
 * `parameters` and the padded ciphertext in `value`.
 */
#include "Services/SecretServiceCipher.h"

#include "Services/CryptoLibrary.h"

#include <QRegularExpression>
#include <QTest>

// Both ends of a session's key agreement, and what a cipher refuses: public values outside the
// group, values that cannot be AES-CBC output, and sealing before a key is agreed.
namespace {

// The group's prime, big-endian.
QByteArray prime()
{
    // Built fresh on each call, so a row that edits a byte changes only its own copy.
    return QByteArray::fromHex(
        "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
        "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
        "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF");
}

// Two ciphers that agreed on a key with each other.
struct AgreedPair
{
    SecretServiceCipher ours;
    SecretServiceCipher theirs;

    bool agree()
    {
        if (!ours.generateKeyPair() || !theirs.generateKeyPair())
            return false;
        const QByteArray ourKey = ours.publicKey();
        const QByteArray theirKey = theirs.publicKey();
        // The public key must be non-empty and no longer than the prime's 128 bytes. `&&` stops at
        // the first failure, so the pair counts as agreed only if both sides accepted the other's
        // key.
        return ourKey.size() <= 128 && !ourKey.isEmpty() && ours.agree(theirKey) && theirs.agree(ourKey);
    }
};

} // namespace

class tst_SecretServiceCipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreedKeysOpenEachOthersSecrets_data();
    void agreedKeysOpenEachOthersSecrets();
    void readsPublicValuesAsUnsigned_data();
    void readsPublicValuesAsUnsigned();
    void refusesPublicValuesOutsideTheGroup_data();
    void refusesPublicValuesOutsideTheGroup();
    void refusesUnusableValues_data();
    void refusesUnusableValues();
    void sealsNothingBeforeAgreement();
    void plainPassesSecretsUnchanged();
    void loadsTheSystemsLibcrypto();
    void refusesLibrariesItCannotUse_data();
    void refusesLibrariesItCannotUse();
    void passesNothingWithoutLibcrypto();
};

void tst_SecretServiceCipher::agreedKeysOpenEachOthersSecrets_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one block less a byte") << QByteArray(15, 'x');
    // A whole block gets a whole block of padding.
    QTest::newRow("one block") << QByteArray(16, 'x');
    // The explicit length keeps the embedded NUL bytes, which would otherwise end the array at its
    // first byte.
    QTest::newRow("binary") << QByteArray("\x00\xff\x80jwt-\xc3\xbc\n", 11);
}

void tst_SecretServiceCipher::agreedKeysOpenEachOthersSecrets()
{
    QFETCH(QByteArray, secret);
    AgreedPair pair;
    QVERIFY(pair.agree());
    QVERIFY(!pair.ours.isPlain());

    const std::optional<SecretServiceCipher::Sealed> sealed = pair.ours.seal(secret);
    QVERIFY(sealed);
    QCOMPARE(sealed->parameters.size(), 16);
    // Padding always adds at least one byte: 0 bytes seal to 16, 15 to 16, and 16 to 32.
    QCOMPARE(sealed->value.size(), (secret.size() / 16 + 1) * 16);
    // The empty secret is exempt, because every array contains an empty one.
    QVERIFY(!sealed->value.contains(secret) || secret.isEmpty());
    // Opening with the other cipher shows that both sides derived the same key.
    QCOMPARE(pair.theirs.open(*sealed), std::optional<QByteArray>(secret));
    // A fresh IV each time.
    QVERIFY(pair.ours.seal(secret)->parameters != sealed->parameters);
}

// A public value is an unsigned big-endian integer: leading zero bytes (129 bytes from a service
// that writes it as a signed number) change nothing.
void tst_SecretServiceCipher::readsPublicValuesAsUnsigned_data()
{
    QTest::addColumn<int>("zeros");
    QTest::newRow("one leading zero") << 1;
    QTest::newRow("several leading zeros") << 5;
}

void tst_SecretServiceCipher::readsPublicValuesAsUnsigned()
{
    QFETCH(int, zeros);
    SecretServiceCipher ours;
    SecretServiceCipher theirs;
    QVERIFY(ours.generateKeyPair() && theirs.generateKeyPair());
    const QByteArray ourKey = ours.publicKey();
    // With one leading zero the value is 129 bytes, longer than the prime, yet it must still be
    // read as the same integer.
    QVERIFY(ours.agree(QByteArray(zeros, '\0') + theirs.publicKey()));
    QVERIFY(theirs.agree(ourKey));
    const std::optional<SecretServiceCipher::Sealed> sealed = theirs.seal("jwt");
    QVERIFY(sealed);
    QCOMPARE(ours.open(*sealed), std::optional<QByteArray>("jwt"));
}

void tst_SecretServiceCipher::refusesPublicValuesOutsideTheGroup_data()
{
    QTest::addColumn<QByteArray>("value");
    QByteArray primeLessOne = prime();
    // The prime's last byte is 0xFF, so setting it to 0xFE gives the prime less one.
    primeLessOne[primeLessOne.size() - 1] = char(0xfe);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("zero") << QByteArray(1, '\0');
    QTest::newRow("one") << QByteArray(1, '\1');
    QTest::newRow("prime less one") << primeLessOne;
    QTest::newRow("prime") << prime();
    // 0x01 followed by 128 zero bytes is 2^1024, wider than the 128-byte prime.
    QTest::newRow("longer than the prime") << (QByteArray(1, '\1') + QByteArray(128, '\0'));
    // A leading zero must not let the prime itself through, which matches reading the value as
    // unsigned.
    QTest::newRow("the prime after a leading zero") << (QByteArray(1, '\0') + prime());
    QTest::newRow("only zeros") << QByteArray(129, '\0');
}

void tst_SecretServiceCipher::refusesPublicValuesOutsideTheGroup()
{
    QFETCH(QByteArray, value);
    SecretServiceCipher cipher;
    QVERIFY(cipher.generateKeyPair());
    QVERIFY(!cipher.agree(value));
    // A refused value leaves the cipher unable to seal, rather than falling back to sending the
    // secret in the clear.
    QCOMPARE(cipher.seal("jwt"), std::nullopt);
}

void tst_SecretServiceCipher::refusesUnusableValues_data()
{
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<QByteArray>("value");
    // The IV must be exactly 16 bytes, and the value a non-empty whole number of 16-byte blocks.
    QTest::newRow("no IV") << QByteArray() << QByteArray(16, 'x');
    QTest::newRow("short IV") << QByteArray(8, 'i') << QByteArray(16, 'x');
    QTest::newRow("no value") << QByteArray(16, 'i') << QByteArray();
    QTest::newRow("not whole blocks") << QByteArray(16, 'i') << QByteArray(17, 'x');
}

void tst_SecretServiceCipher::refusesUnusableValues()
{
    QFETCH(QByteArray, parameters);
    QFETCH(QByteArray, value);
    AgreedPair pair;
    QVERIFY(pair.agree());
    QCOMPARE(pair.theirs.open({parameters, value}), std::nullopt);
}

// A cipher that is to encrypt never lets a secret through in the clear.
void tst_SecretServiceCipher::sealsNothingBeforeAgreement()
{
    SecretServiceCipher cipher;
    QVERIFY(cipher.generateKeyPair());
    QVERIFY(!cipher.isPlain());
    QCOMPARE(cipher.seal("jwt"), std::nullopt);
    // Opening is refused before agreement as well.
    QCOMPARE(cipher.open({QByteArray(16, 'i'), QByteArray(16, 'x')}), std::nullopt);
}

void tst_SecretServiceCipher::plainPassesSecretsUnchanged()
{
    const SecretServiceCipher cipher;
    QVERIFY(cipher.isPlain());
    const std::optional<SecretServiceCipher::Sealed> sealed = cipher.seal("jwt");
    QVERIFY(sealed);
    QCOMPARE(sealed->parameters, QByteArray());
    QCOMPARE(sealed->value, QByteArray("jwt"));
    // In plain mode, `open` returns the value as given and ignores the empty parameters.
    QCOMPARE(cipher.open({{}, "jwt"}), std::optional<QByteArray>("jwt"));
}

void tst_SecretServiceCipher::loadsTheSystemsLibcrypto()
{
    const CryptoLibrary *crypto = CryptoLibrary::get();
    QVERIFY(crypto);
    // A second call returns the same pointer, so the library is loaded once and reused.
    QCOMPARE(CryptoLibrary::get(), crypto);
}

void tst_SecretServiceCipher::refusesLibrariesItCannotUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("not installed") << QStringLiteral("liborvella-no-such-crypto.so.3");
    // Loads, but has none of libcrypto's functions.
    QTest::newRow("another library") << QStringLiteral("libz.so.1");
}

void tst_SecretServiceCipher::refusesLibrariesItCannotUse()
{
    QFETCH(QString, name);
    // Besides matching the warning, `ignoreMessage` fails the test if `load` never logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The keyring's session can't be encrypted: ")));
    QVERIFY(!CryptoLibrary::load(name));
}

// Where libcrypto is missing, a session that was to be encrypted fails instead of passing
// secrets in the clear.
void tst_SecretServiceCipher::passesNothingWithoutLibcrypto()
{
    // With no crypto library the cipher starts plain. Once key generation fails it stops being
    // plain and has no public key, so everything after refuses to work.
    SecretServiceCipher cipher(nullptr);
    QVERIFY(cipher.isPlain());
    QVERIFY(!cipher.generateKeyPair());
    QVERIFY(!cipher.isPlain());
    QCOMPARE(cipher.publicKey(), QByteArray());
    SecretServiceCipher service;
    QVERIFY(service.generateKeyPair());
    // Even a valid public value from a working cipher cannot be agreed on without the library.
    QVERIFY(!cipher.agree(service.publicKey()));
    QCOMPARE(cipher.seal("jwt"), std::nullopt);
    QCOMPARE(cipher.open({QByteArray(16, 'i'), QByteArray(16, 'x')}), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_SecretServiceCipher)
#include "tst_SecretServiceCipher.moc"
