/*
 * Tests PreferencesStore against a scripted GraphQL client. The client answers the fetch operation
 * with a canned preference object, and it counts, holds, releases or fails update calls. Before
 * every test, init seeds the stored language "de" and builds a LanguageService over test defaults.
 * It then gives the store user id 7 and a clock that returns the test's clockTime field, so
 * lastSaved can be compared exactly. Tests either finish asynchronous store tasks with runTask or
 * leave them running with startTask. They then check the loaded state, the input each update sent,
 * the language service and the saving flag.
 */
#include "Stores/Preferences/PreferencesStore.h"

#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include "Core/UserDefaults.h"
#include "Services/LanguageService.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace PreferencesStoreTests {

using namespace TestSupport;
using namespace OrvellaAPI;

namespace {

// The tests key the client's canned answers, call counts and last calls by these operation names.
const QString fetchOperation = QStringLiteral("FetchUserPreference");
const QString updateOperation = QStringLiteral("UpdateUserPreference");

// Only language, time format and quota threshold vary per call. The other values stay fixed, such
// as theme DARK, emailNotifications true, itemsPerPage 50, visible PROTECTED and a null aiContext,
// and the tests rely on them as the values already shown.
QJsonObject preferenceAnswer(const QString &language, const QString &timeFormat = QStringLiteral("H12"),
                             const QString &threshold = QStringLiteral("FIFTY"))
{
    const QJsonObject preference{{"language", language},        {"theme", "DARK"},
                                 {"timeFormat", timeFormat},    {"emailNotifications", true},
                                 {"itemsPerPage", 50},          {"visible", "PROTECTED"},
                                 {"aiContext", QJsonValue::Null}, {"aiUserPersona", "backend"},
                                 {"aiCodingAgentQuotaThreshold", threshold}, {"aiQueryHistoryEnabled", false}};
    return QJsonObject{{"fetchUser", QJsonObject{{"id", 7}, {"preference", preference}}}};
}

// Each update carries its changed fields under the "input" variable, so this is what the tests
// compare to check that only one field went out.
QJsonObject sentInput(const ScriptedGraphQLClient::Call &call)
{
    return call.variables().value("input").toObject();
}

} // namespace

class tst_PreferencesStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before every test function, so each test gets fresh defaults, language
    // service, client and store. The store comes last because it is handed the client and the
    // language service.
    void init()
    {
        defaults = std::make_unique<TestDefaults>();
        defaults->defaults().setValue(QStringLiteral("selectedLanguage"), QStringLiteral("de"));
        language = std::make_unique<LanguageService>(defaults->defaults());
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(fetchOperation, preferenceAnswer(QStringLiteral("de")));
        // The lambda captures this, so later changes to clockTime reach the store;
        // failedSaveRollsBackOnlyItsOwnValue advances it by five seconds this way.
        clockTime = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        store = std::make_unique<PreferencesStore>(*client, 7, language.get(), [this] { return clockTime; });
    }

    // Before any load there is nothing to compare with, so the light update sends nothing. After
    // loading, dark equals the loaded DARK theme, so that update sends nothing either.
    void updateBeforeLoadingOrWithTheShownValueSendsNothing()
    {
        runTask(store->update(PreferenceField::theme, EnumValue<ThemeType>(ThemeType::light)));
        QCOMPARE(client->count(updateOperation), 0);
        runTask(store->preferences().loadCached());
        runTask(store->update(PreferenceField::theme, EnumValue<ThemeType>(ThemeType::dark)));
        QCOMPARE(client->count(updateOperation), 0);
    }

    // The first answer's "de" matches the seeded language, so no change signal fires, and the
    // fetch goes out by id 7 with a null login. The refresh then brings "fr", "H36" and "NINETY".
    // The language changes once, the unrecognised time format reads as h24, the unrecognised
    // threshold reads as eighty, and the null aiContext reads as an empty string.
    void loadReadsFallbacksAndSyncsLanguageOnlyWhenItDiffers()
    {
        QSignalSpy languageChanges(language.get(), &LanguageService::selectedLanguageChanged);
        runTask(store->preferences().loadCached());
        QCOMPARE(languageChanges.count(), 0);
        QCOMPARE(client->last(fetchOperation).variables(), (QJsonObject{{"id", 7}, {"login", QJsonValue::Null}}));

        client->answers.insert(fetchOperation, preferenceAnswer(QStringLiteral("fr"), "H36", "NINETY"));
        runTask(store->preferences().refresh());
        QCOMPARE(language->selectedLanguage(), QStringLiteral("fr"));
        QCOMPARE(languageChanges.count(), 1);
        const PreferencesData &data = *store->preferences().state().value();
        QVERIFY(data.values.timeFormat == TimeFormat::h24);
        QVERIFY(data.values.aiCodingAgentQuotaThreshold == AICodingAgentQuotaThreshold::eighty);
        QCOMPARE(data.aiContext, QString());
    }

    void changeSendsOnlyThatField_data()
    {
        // The field is stored as int because the enum itself is not a declared column type; it is
        // cast back in the test.
        QTest::addColumn<int>("field");
        QTest::addColumn<QJsonObject>("input");
        QTest::newRow("email notifications off")
            << int(PreferenceField::emailNotifications) << QJsonObject{{"emailNotifications", false}};
        QTest::newRow("items per page") << int(PreferenceField::itemsPerPage) << QJsonObject{{"itemsPerPage", 100}};
        QTest::newRow("visibility") << int(PreferenceField::visible) << QJsonObject{{"visible", "PRIVATE"}};
    }
    void changeSendsOnlyThatField()
    {
        QFETCH(int, field);
        QFETCH(QJsonObject, input);
        runTask(store->preferences().loadCached());
        const auto changed = PreferenceField(field);
        PreferenceValue value;
        // Builds the PreferenceValue that matches the row. The default branch serves the
        // visibility row.
        switch (changed) {
        case PreferenceField::emailNotifications: value = false; break;
        case PreferenceField::itemsPerPage: value = qint32(100); break;
        default: value = EnumValue<VisibilityType>(VisibilityType::private_); break;
        }
        runTask(store->update(changed, value));
        // One successful update must send exactly the changed field. It must also store the value,
        // stamp lastSaved with the clock time and clear isSaving.
        QCOMPARE(client->count(updateOperation), 1);
        QCOMPARE(sentInput(client->last(updateOperation)), input);
        QVERIFY(store->preferences().state().value()->value(changed) == value);
        QCOMPARE(store->lastSaved(), std::optional(clockTime));
        QVERIFY(!store->isSaving());
    }

    // An accepted "ja" is passed on to the language service. A rejected "xx" leaves both the state
    // and the service at "ja" and exposes the server message on saves(). The log records the
    // failure with its detail shown as "<private>".
    void languageFollowsOnlyAnAcceptedChange()
    {
        runTask(store->preferences().loadCached());
        runTask(store->update(PreferenceField::language, QStringLiteral("ja")));
        QCOMPARE(language->selectedLanguage(), QStringLiteral("ja"));

        LogCapture log;
        client->failNext(updateOperation, StoreError(QStringLiteral("Unsupported language")));
        runTask(store->update(PreferenceField::language, QStringLiteral("xx")));
        QCOMPARE(store->preferences().state().value()->values.language, QStringLiteral("ja"));
        QCOMPARE(language->selectedLanguage(), QStringLiteral("ja"));
        QCOMPARE(store->saves().error()->message(), QStringLiteral("Unsupported language"));
        QCOMPARE(log.messages(QStringLiteral("PreferencesStore")),
                 QStringList({QStringLiteral("Failed to save preferences: <private>")}));
    }

    // The first save fails after the user already changed the field again: the rollback must
    // not put the first save's old value over the second change.
    void failedSaveRollsBackOnlyItsOwnValue()
    {
        runTask(store->preferences().loadCached());
        // Held update calls stay pending until the test fails or releases them, so two saves can
        // overlap.
        client->held.insert(updateOperation);
        QSignalSpy saving(store.get(), &PreferencesStore::isSavingChanged);
        auto first = startTask(store->update(PreferenceField::emailNotifications, false));
        auto second = startTask(store->update(PreferenceField::emailNotifications, true));
        QCOMPARE(client->count(updateOperation), 2);
        QVERIFY(store->isSaving());
        // Failing the first save leaves the value at true, from the second change, and the store
        // stays saving while the second call is pending.
        client->fail(*client->calls(updateOperation).at(0), StoreError(QStringLiteral("Busy")));
        QVERIFY(first->finished);
        QCOMPARE(store->preferences().state().value()->values.emailNotifications, true);
        QVERIFY(store->isSaving());
        // The clock moves five seconds, so the final lastSaved check proves the time comes from
        // the second, successful save.
        clockTime = clockTime.addSecs(5);
        client->release(*client->calls(updateOperation).at(1));
        QVERIFY(second->finished);
        QVERIFY(!store->isSaving());
        // Two signals means isSaving went on once and off once across both overlapping saves, not
        // once per save.
        QCOMPARE(saving.count(), 2);
        QCOMPARE(store->lastSaved(), std::optional(clockTime));
    }

    // A CancellationError rolls the theme back to the loaded dark value but records no error and
    // sets no lastSaved.
    void failedSaveWhileTheValueIsStillShownIsTakenBack()
    {
        runTask(store->preferences().loadCached());
        client->failNext(updateOperation, CancellationError());
        runTask(store->update(PreferenceField::theme, EnumValue<ThemeType>(ThemeType::light)));
        QVERIFY(store->preferences().state().value()->values.theme == ThemeType::dark);
        QVERIFY(!store->saves().error()); // a cancellation is taken back silently
        QVERIFY(!store->lastSaved());
    }

    // An empty text is sent as JSON null, and a non-empty text is sent unchanged, including
    // leading and trailing spaces.
    void aiContextIsSavedAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("empty is null") << QString() << QJsonValue(QJsonValue::Null);
        QTest::newRow("spaces kept") << QStringLiteral("  Prefers Go  ") << QJsonValue(QStringLiteral("  Prefers Go  "));
    }
    void aiContextIsSavedAlone()
    {
        QFETCH(QString, text);
        QFETCH(QJsonValue, sent);
        runTask(store->preferences().loadCached());
        // saveAiContext reports success through the outcome's value and keeps the text in the
        // state.
        auto outcome = runTask(store->saveAiContext(text));
        QCOMPARE(*outcome.value, true);
        QCOMPARE(sentInput(client->last(updateOperation)), (QJsonObject{{"aiContext", sent}}));
        QCOMPARE(store->preferences().state().value()->aiContext, text);

        // A failed save returns false and keeps the text from the earlier successful save.
        client->failNext(updateOperation, StoreError(QStringLiteral("Too long")));
        outcome = runTask(store->saveAiContext(QStringLiteral("other")));
        QCOMPARE(*outcome.value, false);
        QCOMPARE(store->preferences().state().value()->aiContext, text);
    }

private:
    std::unique_ptr<TestDefaults> defaults;
    std::unique_ptr<LanguageService> language;
    std::unique_ptr<ScriptedGraphQLClient> client;
    std::unique_ptr<PreferencesStore> store;
    // The store's clock lambda reads this field, so tests change the time the store sees by
    // assigning it.
    QDateTime clockTime;
};

} // namespace PreferencesStoreTests

using PreferencesStoreTests::tst_PreferencesStore;

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file is included below
// it.
QTEST_GUILESS_MAIN(tst_PreferencesStore)
#include "tst_PreferencesStore.moc"
