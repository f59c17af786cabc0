/*
 * Checks that OptionalText reads and compares like std::optional<QString> while keeping an empty
 * text apart from an absent one. The data-driven test makes empty strings three ways, a null
 * QString among them. Each one goes through the QString constructor, the std::optional constructor
 * and assignment, and must come out present and empty every time. The second test covers reading
 * through dereference, value() and value_or(). It also covers comparison against QString,
 * QLatin1StringView, std::optional and another OptionalText, with the optional on either side.
 */
#include "Stores/Timeline/OptionalText.h"

#include <QTest>

namespace OptionalTextTests {

class tst_OptionalText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty text that arrives null (as an empty JSON string may) stays present: absent and
    // empty differ however the empty text was made.
    void emptyTextStaysApartFromAbsent_data()
    {
        QTest::addColumn<QString>("empty");
        // A null QString has isNull() true, yet it must still be stored as a present value, not
        // taken for absence.
        QTest::newRow("null") << QString();
        QTest::newRow("literal") << QStringLiteral("");
        // left(0) of a non-empty string is a third route to an empty text, made from existing data
        // rather than from a literal.
        QTest::newRow("emptied") << QStringLiteral("abc").left(0);
    }

    void emptyTextStaysApartFromAbsent()
    {
        QFETCH(QString, empty);
        const OptionalText fromText(empty);
        const OptionalText fromOptional(std::optional<QString>{empty});
        OptionalText assigned;
        assigned = empty;
        // The braced list copies all three objects, so each construction path is checked against
        // the same expectations.
        for (const OptionalText &text : {fromText, fromOptional, assigned}) {
            QVERIFY(text.has_value());
            QVERIFY(text->isEmpty());
            // This holds for every row because QString equality treats a null and an empty string
            // alike.
            QCOMPARE(text, std::optional(QString()));
            QVERIFY(text != std::nullopt);
            QVERIFY(text != OptionalText());
            QCOMPARE(std::optional<QString>(text), std::optional(QString()));
        }
        OptionalText copy = fromText;
        QVERIFY(copy.has_value());
        // reset() turns a present empty text into an absent one, equal to one built from an empty
        // std::optional.
        copy.reset();
        QVERIFY(!copy);
        QCOMPARE(copy, OptionalText(std::optional<QString>()));
    }

    void readsAndComparesLikeAnOptional()
    {
        const OptionalText absent;
        const OptionalText text(QStringLiteral("response.completed"));
        QCOMPARE(absent, std::nullopt);
        QCOMPARE(std::optional<QString>(absent), std::nullopt);
        QCOMPARE(absent.value_or(QStringLiteral("none")), QStringLiteral("none"));
        // As with std::optional, value() on an absent text throws rather than returning an empty
        // string.
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, absent.value());
        QVERIFY(absent != QString()); // an absent text equals no text, not even an empty one

        QCOMPARE(*text, QStringLiteral("response.completed"));
        QCOMPARE(text.value(), QStringLiteral("response.completed"));
        QVERIFY(text == QLatin1StringView("response.completed"));
        QVERIFY(text != QLatin1StringView("response.created"));
        QVERIFY(text == std::optional(QStringLiteral("response.completed")));
        // The reversed operand order must compile and agree with the forward comparison.
        QVERIFY(std::optional(QStringLiteral("response.completed")) == text);
        QVERIFY(text != std::optional<QString>());
        QVERIFY(text != absent);
    }
};

} // namespace OptionalTextTests

using OptionalTextTests::tst_OptionalText;

QTEST_GUILESS_MAIN(tst_OptionalText)
#include "tst_OptionalText.moc"
