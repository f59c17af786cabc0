/*
 * Checks the application's Qt translation catalogues for Japanese, Korean and Simplified Chinese.
 * readCatalogue parses a .ts file into Message records. The catalogues test requires every message
 * to be finished, filled in and placeholder-consistent, then runs lupdate over the sources and
 * compares the fresh messages with the catalogue's by key(). The other tests apply a locale
 * through the shared m_translation and check Qt's own texts, the default QLocale, and words whose
 * English spelling covers several meanings. cleanup puts the interface back to US English after
 * every test row.
 */
#include "App/Shell/InterfaceTranslation.h"
#include "Core/ByteCountFormat.h"
#include "Core/Formatters.h"
#include "Screens/Downloads/DownloadsPresentation.h"
#include "Screens/Rankings/RankingFormat.h"
#include "Screens/Sessions/SessionsTable.h"
#include "Settings/PhoneTables.h"
#include "Stores/AiHistory/AiQueryFormatting.h"
#include "Stores/Prompts/PromptDayGrouping.h"
#include "Stores/ReportPeriod.h"
#include "Stores/ShellAliases/ShellAliasesView.h"
#include "Stores/Sessions/SessionTitles.h"
#include "UI/StatusBadge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>
#include <QXmlStreamReader>

namespace InterfaceTranslationTests {

// Texts one English word spells for several meanings, each asked where the application shows it.
enum class Word {
    switchedOn, alertState, sessionCount, agentSession, rankingTime, downloadRequested, earlierToday, activeAliases,
    midnight, afternoon, weekRange, shortDuration, longDuration, zeroBytes, someBytes
};

} // namespace InterfaceTranslationTests

// Registers Word with Qt's meta-type system so QTest::addColumn<Word> and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(InterfaceTranslationTests::Word)

namespace InterfaceTranslationTests {

// Builds each word's text through the code that shows it, with fixed inputs, so the result depends
// only on the language applied before the call; a value not listed yields an empty string.
QString shown(Word word)
{
    switch (word) {
    case Word::switchedOn: return StatusBadge::title(StatusBadge::Kind::Active);
    case Word::alertState: return scheduledAlertBadge(QStringLiteral("active")).title;
    case Word::sessionCount: return sessionCountText(1);
    case Word::agentSession: return SessionTitles::brandSessionTitle(AgentBrand::codex);
    case Word::rankingTime: return RankingFormat::valueTitle(RankingMetric::duration);
    case Word::downloadRequested: {
        DownloadListItem row;
        row.status = DownloadListItem::Status::requested;
        return DownloadsPresentation::statusBadge(row, QDateTime::currentDateTime()).title;
    }
    case Word::earlierToday: {
        // Now is 18:00 UTC and the one session starts six hours earlier at 12:00 the same day, so
        // the first bucket holds a session from earlier today.
        const QDateTime now(QDate(2026, 3, 9), QTime(18, 0), QTimeZone::utc());
        PromptsSessionData morning;
        morning.startTime = now.addSecs(-6 * 3600);
        return PromptDayGrouping::buckets({morning}, now, QLocale(), QTimeZone::utc()).front().label;
    }
    case Word::activeAliases: {
        // Three aliases, two of them active; the Chinese row expects this as "3 aliases · 2
        // enabled".
        ShellAliasesList list;
        list.rows.resize(3);
        list.rows[0].isActive = list.rows[1].isActive = true;
        list.totalCount = 3;
        return ShellAliasesView::statusSummary(list, 3);
    }
    case Word::midnight: return formatHourLabel(0);
    case Word::afternoon: return formatHourLabel(15);
    // Week 11 of 2026, which the expected rows show as March 9 to March 15.
    case Word::weekRange: return ReportPeriod::week(2026, 11).dateRangeText();
    // 999 stays in milliseconds, while 30000 appears in the expected rows as 30.00 seconds, so one
    // word exercises each unit.
    case Word::shortDuration: return formatAiQueryDuration(999, QLocale());
    case Word::longDuration: return formatAiQueryDuration(30000, QLocale());
    // 0 and 2000 bytes are expected as "0 KB" and "2 KB", so zero takes the same unit wording as
    // any other count.
    case Word::zeroBytes: return formatFileByteCount(0);
    case Word::someBytes: return formatFileByteCount(2000);
    }
    return {};
}

// Both folders are relative to the test's source directory: the catalogues one level up, and the
// sources lupdate scans.
const QString catalogueFolder = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations");
const QString sourceFolder = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../OrvellaMac");

// One <message> of a .ts catalogue, with the context it appears under.
struct Message
{
    QString context;
    QString source;
    QString comment;
    // Set from numerus="yes"; such messages hold one translation per plural form.
    bool numerus = false;
    // The <translation> element's type attribute, such as "unfinished"; it is empty only for a
    // finished translation.
    QString type;
    QStringList translations;

    QString key() const
    {
        // The unit separator keeps fields from running together, and "#n" keeps a plural message
        // apart from a singular one with the same text. Translations are left out, so a freshly
        // extracted message and its translated copy share a key.
        return context + QChar(0x1F) + source + QChar(0x1F) + comment + (numerus ? QStringLiteral("#n") : QString());
    }
};

// Returns an empty list when the file cannot be opened or the XML is malformed, so a caller's size
// check fails instead of passing on nothing.
QList<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context's <name> comes before its messages, so each message takes the latest name
        // read.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            // Walks the message's child elements until its end tag.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        // A plural translation holds one <numerusform> child per plural form; each
                        // one is collected in order.
                        while (xml.readNextStartElement())
                            message.translations.append(xml.readElementText());
                    } else {
                        message.translations.append(xml.readElementText());
                    }
                } else {
                    // Any other child element is skipped whole, so its text never reaches the
                    // fields above.
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    // A parse error anywhere discards everything read so far.
    return xml.hasError() ? QList<Message>() : messages;
}

// The placeholders a text has, each once: %1 … %99, %L1, %n and %Ln.
QStringList placeholders(const QString &text)
{
    // For example, "%L1 of %2, %1" yields ["%1", "%2", "%L1"]. The set drops repeats, and sorting
    // makes the comparison independent of order, so reordered or repeated placeholders still
    // match. %1 and %L1 count as different placeholders.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured(0));
    QStringList sorted(found.cbegin(), found.cend());
    sorted.sort();
    return sorted;
}

QString lupdate()
{
    // The binaries directory is looked in first, then the library executables directory. An empty
    // result makes the catalogue comparison skip.
    for (const auto location : {QLibraryInfo::BinariesPath, QLibraryInfo::LibraryExecutablesPath}) {
        const QString candidate = QLibraryInfo::path(location) + QStringLiteral("/lupdate");
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

class tst_InterfaceTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row, so each row starts from English whatever the previous row applied.
    void cleanup() { m_translation.apply(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void catalogues_data()
    {
        QTest::addColumn<QString>("language");
        // The row value names the catalogue file, orvella_<code>.ts.
        QTest::newRow("Japanese") << QStringLiteral("ja");
        QTest::newRow("Korean") << QStringLiteral("ko");
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN");
    }

    // Every text has a translation that keeps its placeholders, and the catalogue holds exactly
    // the texts the sources translate now: none missing, none left over.
    void catalogues()
    {
        QFETCH(QString, language);
        const QList<Message> messages = readCatalogue(catalogueFolder + QStringLiteral("/orvella_%1.ts").arg(language));
        // Far below any complete catalogue, so an unreadable or malformed file (empty list) fails
        // here.
        QVERIFY(messages.size() > 1000);
        QStringList faults;
        for (const Message &message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            // A message with a type counts once as a fault, and so does a finished one with no
            // translation or any empty plural form. Placeholders are then checked against the
            // source for every non-empty translation, so each plural form must keep %n.
            if (!message.type.isEmpty())
                faults.append(QStringLiteral("%1 (%2)").arg(where, message.type));
            else if (message.translations.isEmpty() || message.translations.contains(QString()))
                faults.append(QStringLiteral("%1 (empty)").arg(where));
            for (const QString &translation : message.translations) {
                if (!translation.isEmpty() && placeholders(translation) != placeholders(message.source))
                    faults.append(QStringLiteral("%1 (placeholders: %2)").arg(where, translation));
            }
        }
        // Only the first 30 faults are printed, to keep the failure message readable.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join(QLatin1Char('\n'))));

        const QString tool = lupdate();
        if (tool.isEmpty())
            QSKIP("lupdate is not installed");
        // The scratch directory and fresh.ts are deleted when the test function returns.
        QTemporaryDir scratch;
        const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
        QProcess run;
        // lupdate extracts every translatable text under the source folder into a new catalogue.
        // Without locations, the fresh file holds only what key() compares.
        run.start(tool, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"), sourceFolder,
                         QStringLiteral("-ts"), fresh});
        // Waits up to 60 seconds for the extraction to finish.
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        QSet<QString> inSources;
        for (const Message &message : readCatalogue(fresh))
            inSources.insert(message.key());
        QSet<QString> inCatalogue;
        for (const Message &message : messages)
            inCatalogue.insert(message.key());
        // The sets are copied because subtract changes the set it is called on.
        const QStringList missing = QSet<QString>(inSources).subtract(inCatalogue).values();
        const QStringList leftOver = QSet<QString>(inCatalogue).subtract(inSources).values();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogue (update the translations): ")
                                               + missing.mid(0, 20).join(QStringLiteral(" | "))));
        QVERIFY2(leftOver.isEmpty(), qPrintable(QStringLiteral("no longer in the sources: ")
                                                + leftOver.mid(0, 20).join(QStringLiteral(" | "))));
    }

    void chosenLanguageTranslates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("Japanese") << QStringLiteral("ja") << true;
        QTest::newRow("Korean") << QStringLiteral("ko") << true;
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh-Hans") << true;
        QTest::newRow("English") << QStringLiteral("en") << false;
    }

    // The application's texts and Qt's own (a standard button) follow the chosen language, and
    // the locale for numbers and dates with them.
    void chosenLanguageTranslates()
    {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        // Japanese is applied first, so the English row shows that switching back removes the
        // translations, rather than showing translations that were never installed.
        m_translation.apply(QLocale(QStringLiteral("ja")));
        m_translation.apply(QLocale(locale));
        QCOMPARE(QLocale().language(), QLocale(locale).language());
        // One of the application's texts, and at 239 a standard button text from Qt's own
        // catalogue, so both sets of translators are checked.
        const QString ours = QCoreApplication::translate("LoadStateView", "Couldn't Load");
        QCOMPARE(ours != QStringLiteral("Couldn't Load"), translated);
        const QString qts = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(qts != QStringLiteral("Cancel"), translated);
    }

    void wordsFollowTheirMeaning_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Word>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en switched on") << QStringLiteral("en") << Word::switchedOn << QStringLiteral("Active");
        QTest::newRow("en alert state") << QStringLiteral("en") << Word::alertState << QStringLiteral("Active");
        QTest::newRow("en one session") << QStringLiteral("en") << Word::sessionCount << QStringLiteral("1 session");
        QTest::newRow("en agent session") << QStringLiteral("en") << Word::agentSession << QStringLiteral("Codex session");
        QTest::newRow("ja switched on") << QStringLiteral("ja") << Word::switchedOn << QStringLiteral("有効");
        QTest::newRow("ja one session") << QStringLiteral("ja") << Word::sessionCount << QStringLiteral("1 件のセッション");
        QTest::newRow("ja agent session") << QStringLiteral("ja") << Word::agentSession << QStringLiteral("Codex のセッション");
        QTest::newRow("ja ranking time") << QStringLiteral("ja") << Word::rankingTime << QStringLiteral("コーディング時間");
        QTest::newRow("ko one session") << QStringLiteral("ko") << Word::sessionCount << QStringLiteral("세션 1개");
        QTest::newRow("zh switched on") << QStringLiteral("zh-Hans") << Word::switchedOn << QStringLiteral("已启用");
        QTest::newRow("zh alert state") << QStringLiteral("zh-Hans") << Word::alertState << QStringLiteral("生效中");
        QTest::newRow("zh one session") << QStringLiteral("zh-Hans") << Word::sessionCount << QStringLiteral("1 个会话");
        QTest::newRow("zh agent session") << QStringLiteral("zh-Hans") << Word::agentSession << QStringLiteral("Codex 会话");
        QTest::newRow("zh ranking time") << QStringLiteral("zh-Hans") << Word::rankingTime << QStringLiteral("时长");
        // A download's state is not the column of the date it was requested on.
        QTest::newRow("ja requested") << QStringLiteral("ja") << Word::downloadRequested << QStringLiteral("リクエスト済み");
        QTest::newRow("ko requested") << QStringLiteral("ko") << Word::downloadRequested << QStringLiteral("요청됨");
        QTest::newRow("zh requested") << QStringLiteral("zh-Hans") << Word::downloadRequested << QStringLiteral("已申请");
        // The section holds today's earlier sessions, not the days before today.
        QTest::newRow("ko earlier today") << QStringLiteral("ko") << Word::earlierToday << QStringLiteral("오늘 앞서");
        // The footer counts what the status capsules beside it call enabled.
        QTest::newRow("zh active aliases") << QStringLiteral("zh-Hans") << Word::activeAliases
                                           << QStringLiteral("3 个别名 · 2 个已启用");
        // Each locale's own clock and date words.
        QTest::newRow("en midnight") << QStringLiteral("en") << Word::midnight << QStringLiteral("12 AM");
        QTest::newRow("en afternoon") << QStringLiteral("en") << Word::afternoon << QStringLiteral("3 PM");
        QTest::newRow("zh midnight") << QStringLiteral("zh-Hans") << Word::midnight << QStringLiteral("0时");
        QTest::newRow("zh afternoon") << QStringLiteral("zh-Hans") << Word::afternoon << QStringLiteral("15时");
        QTest::newRow("ja afternoon") << QStringLiteral("ja") << Word::afternoon << QStringLiteral("15時");
        QTest::newRow("ko afternoon") << QStringLiteral("ko") << Word::afternoon << QStringLiteral("오후 3시");
        QTest::newRow("en week range") << QStringLiteral("en") << Word::weekRange
                                       << QStringLiteral("Mar 9, 2026 - Mar 15, 2026");
        QTest::newRow("ja week range") << QStringLiteral("ja") << Word::weekRange
                                       << QStringLiteral("2026年3月9日 - 2026年3月15日");
        // Milliseconds and seconds in the same kind of unit word.
        QTest::newRow("ko short duration") << QStringLiteral("ko") << Word::shortDuration << QStringLiteral("999밀리초");
        QTest::newRow("ko long duration") << QStringLiteral("ko") << Word::longDuration << QStringLiteral("30.00초");
        QTest::newRow("zh short duration") << QStringLiteral("zh-Hans") << Word::shortDuration << QStringLiteral("999 毫秒");
        // Zero is a count like any other.
        QTest::newRow("en zero bytes") << QStringLiteral("en") << Word::zeroBytes << QStringLiteral("0 KB");
        QTest::newRow("ko zero bytes") << QStringLiteral("ko") << Word::zeroBytes << QStringLiteral("0 KB");
        QTest::newRow("ko some bytes") << QStringLiteral("ko") << Word::someBytes << QStringLiteral("2 KB");
    }

    // A word with several meanings is translated by the one it has where it is shown: an
    // enabled switch is not a lively one, and a count of one session is not an agent's session.
    void wordsFollowTheirMeaning()
    {
        QFETCH(QString, locale);
        QFETCH(Word, word);
        QFETCH(QString, expected);
        // The language must be applied before shown() builds the text, because every branch
        // translates when it is called.
        m_translation.apply(QLocale(locale));
        QCOMPARE(shown(word), expected);
    }

private:
    // Shared by all test functions; cleanup resets it rather than replacing it.
    InterfaceTranslation m_translation;
};

} // namespace InterfaceTranslationTests

using InterfaceTranslationTests::tst_InterfaceTranslation;
QTEST_MAIN(tst_InterfaceTranslation)
#include "tst_InterfaceTranslation.moc"
