/*
 * Tests the session summary widgets one by one (header strip, info grid, metrics card, token bar,
 * AI summary card, prompts card, pull request card, files card), then the whole view's column
 * layout. Each test starts from baseSession, sets only the fields under test, builds the widget
 * and checks child labels found by object name, their visible texts, or what a click sent to the
 * opener, the reveal callback or the clipboard. The widgets reach the opener and reveal list
 * through m_context, and init resets all three before every test row, so each check sees only its
 * own clicks. Tests that compare grouped numbers or K/M suffixes first set the default locale to
 * US English. Tests that depend on measured width show the widget and wait with QTRY until layout
 * has caught up.
 */
#include "Screens/SessionSummary/SessionAISummaryCard.h"
#include "Screens/SessionSummary/SessionFilesEditedCard.h"
#include "UI/ClampedLabel.h"
#include "Screens/SessionSummary/SessionHeaderStrip.h"
#include "Screens/SessionSummary/SessionInfoGrid.h"
#include "Screens/SessionSummary/SessionMetricsCard.h"
#include "Screens/SessionSummary/SessionPromptsCard.h"
#include "Screens/SessionSummary/SessionPullRequestsCard.h"
#include "Screens/SessionSummary/SessionSummaryView.h"
#include "Screens/SessionSummary/SessionTokenBar.h"

#include "UI/Badges.h"
#include "UI/CopyButton.h"

#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace SessionSummaryCardsTests {

namespace {

// Appends every URL it is handed to a list and reports success without opening anything, so a test
// can compare the exact URLs a click sent out, in order.
class RecordingOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    // Kept in call order; init clears it before each test row.
    QList<QUrl> opened;
};

// Minimal session: an id plus a one-hour span between start and end in UTC. Every other field
// keeps SessionDetailData's defaults, so each test adds only what it checks.
SessionDetailData baseSession()
{
    SessionDetailData data;
    data.sessionId = QStringLiteral("7f3c2a9e-41d2-4c55-9e1b-2b8f0c7d6a10");
    data.startTime = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    data.endTime = data.startTime.addSecs(3600);
    return data;
}

// While root is shown, only labels that would be visible with root count. While root has never
// been shown, every label counts, including ones hidden on purpose.
QStringList visibleTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) || !root->isVisible())
            texts << label->text();
    }
    return texts;
}

// A missing label yields a marker naming the object instead of a null dereference, so a failed
// QCOMPARE says which child was absent.
QString labelText(const QWidget *root, const QString &objectName)
{
    const auto *label = root->findChild<QLabel *>(objectName);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(objectName);
}

} // namespace

// Each slot with a _data partner runs once per data row, and init runs before every one of those
// rows.
class tst_SessionSummaryCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void headerFigures_data();
    void headerFigures();
    void headerToolsAndCapsules();
    void headerBreakpoint();
    void headerMetricsNeverCut_data();
    void headerMetricsNeverCut();
    void headerTitleLines_data();
    void headerTitleLines();
    void infoGridRows_data();
    void infoGridRows();
    void repositoryLinkOpensOnlyTheWeb();
    void metricsRows_data();
    void metricsRows();
    void tokenBarSegments();
    void aiSummaryStates_data();
    void aiSummaryStates();
    void summaryLinksReachOnlyTheBrowser();
    void promptRows();
    void pullRequestLinks();
    void pullRequestKeepsNameStartAndNumber_data();
    void pullRequestKeepsNameStartAndNumber();
    void filesCardExpands();
    void filesCardReveal_data();
    void filesCardReveal();
    void summaryLayout_data();
    void summaryLayout();

private:
    // Handed to the widgets through m_context.opener; collects the URLs they ask to open.
    RecordingOpener m_opener;
    // Collects the URLs passed to the context's reveal callback.
    QList<QUrl> m_revealed;
    // Context given to every card built here; init replaces it so no callback from an earlier row
    // carries over.
    SessionSummaryContext m_context;
};

// Rebuilds the shared state before each row: the opener points at m_opener, reveal appends to
// m_revealed, and this machine's names are a single lowercase name. filesCardReveal's rows expect
// a mixed-case form of that name with a .local suffix to match it too.
void tst_SessionSummaryCards::init()
{
    m_opener.opened.clear();
    m_revealed.clear();
    m_context = SessionSummaryContext{};
    m_context.opener = &m_opener;
    m_context.reveal = [this](const QUrl &url) { m_revealed << url; };
    m_context.thisMachineNames = [] { return QSet<QString>{QStringLiteral("labs-mac-mini")}; };
}

// Rows cover cost rounding and token abbreviation. For example, 0.004 shows as "<$0.01" with
// "$0.0040" in the tooltip, and 1234.5 tokens show as "1.2K" with the rounded full count "1,235"
// in the tooltip.
void tst_SessionSummaryCards::headerFigures_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("tokens");
    QTest::addColumn<QStringList>("texts");    // cost, cost tooltip, tokens, tokens tooltip
    QTest::newRow("below a cent") << 0.004 << 1234.5 << QStringList{"<$0.01", "$0.0040", "1.2K", "1,235"};
    QTest::newRow("zero") << 0.0 << 999.0 << QStringList{"$0.00", "$0.0000", "999", "999"};
    QTest::newRow("one cent") << 0.01 << 1234567.0 << QStringList{"$0.01", "$0.010", "1.2M", "1,234,567"};
    QTest::newRow("dollars") << 12.5 << 0.0 << QStringList{"$12.50", "$12.50", "0", "0"};
}

// The duration is the same in every row; only cost and tokens vary.
void tst_SessionSummaryCards::headerFigures()
{
    QFETCH(double, cost);
    QFETCH(double, tokens);
    QFETCH(QStringList, texts);
    // The expected separators and suffixes assume US English; QLocale::setDefault is process-wide,
    // so this also holds for the tests that run later.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SessionDetailData data = baseSession();
    data.totalCost = cost;
    data.totalTokens = tokens;
    // 3660 seconds is 1 hour and 1 minute, expected as "1h 1m" with no seconds part.
    data.duration = 3660;
    SessionHeaderStrip strip(data);
    QCOMPARE(strip.headerMetric("durationMetric")->valueText(), QStringLiteral("1h 1m"));
    QCOMPARE(strip.headerMetric("costMetric")->valueText(), texts[0]);
    // Tooltips are escaped inside a rich-text block: "<$0.01" must never read as a tag.
    QVERIFY2(strip.headerMetric("costMetric")->toolTip().contains(texts[1].toHtmlEscaped()),
             qPrintable(strip.headerMetric("costMetric")->toolTip()));
    QCOMPARE(strip.headerMetric("tokensMetric")->valueText(), texts[2]);
    // The tooltip holds the full grouped count, e.g. 1234567 → "1,234,567".
    QVERIFY(strip.headerMetric("tokensMetric")->toolTip().contains(texts[3]));
}

// First a bare archived session with empty metric totals, then one with tool failures, a client,
// an entrypoint and a project path; each strip is checked for what it adds or leaves out.
void tst_SessionSummaryCards::headerToolsAndCapsules()
{
    SessionDetailData data = baseSession();
    data.successfulToolCalls = 0;
    data.failedToolCalls = 0;
    data.linesAdded = 500;
    // With totals present the expected "+0 −0" below shows the lines metric ignores the 500 in
    // linesAdded.
    data.metricTotals = SessionMetricTotalsData{};
    data.isArchived = true;
    {
        SessionHeaderStrip strip(data);
        // No failures: only the success count and a check mark, with no cross.
        QCOMPARE(strip.headerMetric("toolsMetric")->valueText(), QStringLiteral("0 \u2713"));
        QCOMPARE(strip.headerMetric("linesMetric")->valueText(), QStringLiteral("+0 \u22120"));
        // Without a client, entrypoint or project path, the capsules and the directory label are
        // not created at all, not just left empty.
        QVERIFY(!strip.findChild<QWidget *>("agentCapsule"));
        QVERIFY(!strip.findChild<QWidget *>("entrypointCapsule"));
        QVERIFY(visibleTexts(&strip).contains(data.displayTitle()));
        QVERIFY(!strip.findChild<QWidget *>("sessionDirectory"));
    }
    data.failedToolCalls = 3;
    data.successfulToolCalls = 12;
    // Removing the totals makes linesAdded and linesRemoved the source, hence "+500 −45".
    data.metricTotals.reset();
    data.linesRemoved = 45;
    data.clientType = QStringLiteral("codex");
    data.appVersion = QStringLiteral("0.46.0");
    data.entrypoint = QStringLiteral("cli");
    data.projectPath = QStringLiteral("/home/dev/src/app");
    SessionHeaderStrip strip(data);
    // Successes come first with a check mark, then failures with a cross.
    QCOMPARE(strip.headerMetric("toolsMetric")->valueText(), QStringLiteral("12 \u2713 3 \u2717"));
    QCOMPARE(strip.headerMetric("linesMetric")->valueText(), QStringLiteral("+500 \u221245"));
    auto *capsule = strip.findChild<CapsuleBadge *>("agentCapsule");
    QVERIFY(capsule);
    // The client id is shown capitalised and followed by the version.
    QCOMPARE(capsule->title(), QStringLiteral("Codex 0.46.0"));
    QVERIFY(strip.findChild<CapsuleBadge *>("entrypointCapsule"));
    auto *directory = strip.findChild<ClampedLabel *>("sessionDirectory");
    QVERIFY(directory);
    // The expected text has the leading /home/dev replaced by "~".
    QCOMPARE(directory->text(), QStringLiteral("~/src/app"));
}

// 960 pixels is the switch: at 959 the metrics sit below the title, and at 960 the strip becomes
// wide.
void tst_SessionSummaryCards::headerBreakpoint()
{
    SessionHeaderStrip strip(baseSession());
    QVERIFY(!strip.isWide()); // before the first measurement
    strip.resize(959, 120);
    strip.show();
    QVERIFY(!strip.isWide());
    auto *metrics = strip.findChild<QWidget *>("headerMetrics");
    auto *title = strip.findChild<QLabel *>("sessionTitle");
    // Stacked layout: the metrics' top edge is at or below the title's bottom edge, since y > top
    // + height − 1.
    QTRY_VERIFY(metrics->mapTo(&strip, QPoint()).y() > title->mapTo(&strip, QPoint()).y() + title->height() - 1);
    strip.resize(960, 120);
    // QTRY because the wide flag is only updated once the resize has been laid out.
    QTRY_VERIFY(strip.isWide());
    // Side by side: the metrics start at the trailing side, level with the title block.
    QTRY_VERIFY(metrics->mapTo(&strip, QPoint()).x() > strip.width() / 2);
}

void tst_SessionSummaryCards::headerMetricsNeverCut_data()
{
    QTest::addColumn<int>("width");
    // 680 is the session window's minimum width; 360 goes below it.
    QTest::newRow("session window at its minimum") << 680;
    QTest::newRow("narrower still") << 360;
}

void tst_SessionSummaryCards::headerMetricsNeverCut()
{
    QFETCH(int, width);
    SessionDetailData data = baseSession();
    // Large figures in every metric, so each value text is near its longest form.
    data.duration = 3 * 3600 + 25 * 60;
    data.totalTokens = 12345678;
    data.totalCost = 1234.56;
    data.successfulToolCalls = 1284;
    data.failedToolCalls = 317;
    data.linesAdded = 64210;
    data.linesRemoved = 18455;
    data.projectPath = QStringLiteral("/home/dev/src/a-rather-long-project-folder/with/more/parts");
    // The width the workspace gives the strip, whatever the strip would like.
    QWidget page;
    auto *strip = new SessionHeaderStrip(data, &page);
    page.resize(width, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // heightForWidth gives the height the strip needs at this width, so the metrics get every row
    // they wrap into.
    strip->setGeometry(0, 0, width, strip->heightForWidth(width));
    // At the session window's minimum the strip cut the lines metric's value to "+6" for +64.
    for (QLabel *label : strip->findChild<QWidget *>("headerMetrics")->findChildren<QLabel *>()) {
        // Each label under headerMetrics must be at least its preferred width and fully visible,
        // so no digit is dropped or covered.
        QTRY_VERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QCOMPARE(label->visibleRegion().boundingRect(), label->rect());
    }
    // One screenshot per width in light and dark appearance; the file name carries both.
    for (bool dark : {false, true}) {
        setScreenshotAppearance(dark);
        QVERIFY(Screenshots::save(strip, QStringLiteral("session-header-%1-%2").arg(width).arg(dark ? "dark" : "light")));
    }
    // Restores the style's standard palette so the dark appearance does not leak into later tests.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// "lines" is the number of lines at a width of two "Refactor" words, and "cut" says whether the
// last line ends in an ellipsis. The line-break row expects one uncut line, so the breaks must not
// start new lines.
void tst_SessionSummaryCards::headerTitleLines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cut");
    const QString word = QStringLiteral("Refactor ");
    QTest::newRow("short") << QStringLiteral("Fix the login") << 1 << false;
    QTest::newRow("two lines") << word.repeated(4).trimmed() << 2 << false;
    QTest::newRow("runs on") << word.repeated(40).trimmed() << 2 << true;
    QTest::newRow("one long word") << QStringLiteral("x").repeated(400) << 2 << true;
    QTest::newRow("line breaks") << QStringLiteral("One\nTwo\r\nThree") << 1 << false;
}

void tst_SessionSummaryCards::headerTitleLines()
{
    QFETCH(QString, title);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    SessionDetailData data = baseSession();
    data.summaryTitle = title;
    SessionHeaderStrip strip(data);
    strip.resize(700, 160);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    auto *label = strip.findChild<ClampedLabel *>("sessionTitle");
    QVERIFY(label);
    // The label keeps the whole display title; the clamping changes only what shownLines returns.
    QCOMPARE(label->text(), data.displayTitle());
    // Two words of the rows' titles to a line.
    const int width = QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Refactor Refactor")) + 2;
    // shownLines takes the whole widget width, so the margins are added back to leave exactly
    // "width" for text.
    const QStringList shown = label->shownLines(width + label->contentsMargins().left() + label->contentsMargins().right());
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.last().endsWith(QChar(0x2026)), cut);
    // No line may be wider than the text width, including the lines of the 400-character word that
    // has to be broken.
    for (const QString &line : shown)
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(line) <= width, qPrintable(line));
    // The strip's label shows no more than two lines at its own width.
    QTRY_VERIFY(label->shownLines().size() <= 2);
    QCOMPARE(label->shownText().isEmpty(), false);
}

// Rows appear only for fields that hold a value; the session id row appears even when nothing else
// is set.
void tst_SessionSummaryCards::infoGridRows_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("only the id") << false << QStringList{"Session ID"};
    QTest::newRow("every row") << true
                               << QStringList{"Client", "Models", "Machine", "Host Alias", "Terminal", "OS",
                                              "Repository", "Directory", "Entrypoint", "Session ID"};
}

void tst_SessionSummaryCards::infoGridRows()
{
    QFETCH(bool, complete);
    QFETCH(QStringList, labels);
    SessionDetailData data = baseSession();
    data.terminalType = QString(); // empty counts as absent
    if (complete) {
        data.modelsUsed = {QStringLiteral("claude-sonnet-4-5-20250929"), QStringLiteral("gpt-5")};
        data.appVersion = QStringLiteral("2.0.14");
        data.machineName = QStringLiteral("Lab’s Mac mini");
        data.hostAlias = QStringLiteral("studio");
        data.terminalType = QStringLiteral("vscode");
        data.osType = QStringLiteral("Linux");
        data.repository = QStringLiteral("github.com/orvella/cli");
        data.projectPath = QStringLiteral("/home/dev/src/cli");
        data.entrypoint = QStringLiteral("cli");
    }
    SessionInfoGrid grid(data, m_context);
    // rowLabels lists the labels in display order, and the expected lists fix that order.
    QCOMPARE(grid.rowLabels(), labels);
    if (!complete)
        return;
    QStringList texts = visibleTexts(&grid);
    // Shown values are derived rather than stored: the client name joined to its version, model
    // ids turned into display names and joined with ", ", and the terminal id turned into a
    // display name.
    QVERIFY(texts.contains(QStringLiteral("Claude Code 2.0.14")));
    QVERIFY(texts.contains(QStringLiteral("Claude Sonnet 4.5, GPT-5")));
    QVERIFY(texts.contains(QStringLiteral("VS Code")));
    // "Copy" copies the stored values, not what is shown.
    QStringList copyTexts;
    // Every widget that carries a copyText property is a copy source. Scanning all widgets avoids
    // depending on which widget type holds the property.
    for (const QWidget *value : grid.findChildren<QWidget *>()) {
        if (value->property("copyText").isValid())
            copyTexts << value->property("copyText").toString();
    }
    QVERIFY(copyTexts.contains(QStringLiteral("github.com/orvella/cli")));
    QVERIFY(copyTexts.contains(QStringLiteral("/home/dev/src/cli")));
    QVERIFY(copyTexts.contains(QStringLiteral("VS Code")));
    QVERIFY(copyTexts.contains(data.sessionId));
}

void tst_SessionSummaryCards::repositoryLinkOpensOnlyTheWeb()
{
    SessionDetailData data = baseSession();
    data.repository = QStringLiteral("github.com/orvella/cli?a=1&b=2");
    {
        SessionInfoGrid grid(data, m_context);
        auto *link = qobject_cast<ClampedLabel *>(grid.findChild<QLabel *>("repositoryValue"));
        QVERIFY(link && link->isLink());
        QCOMPARE(link->text(), QStringLiteral("github.com/orvella/cli?a=1&b=2")); // the stored text
        // Plain text format, so "&" and other characters show as typed and cannot form markup.
        QCOMPARE(link->textFormat(), Qt::PlainText);
        QTest::mouseClick(link, Qt::LeftButton);
        // One click sends exactly one URL to the opener.
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://github.com/orvella/cli?a=1&b=2"))});
    }
    data.repository = QStringLiteral("git@github.com:orvella/cli.git");
    SessionInfoGrid grid(data, m_context);
    auto *value = grid.findChild<QLabel *>("repositoryValue");
    // The value may be a different label type; either way it must not be a link.
    QVERIFY(!qobject_cast<ClampedLabel *>(value) || !qobject_cast<ClampedLabel *>(value)->isLink());
    QCOMPARE(value->textFormat(), Qt::PlainText);
    QCOMPARE(value->text(), QStringLiteral("git@github.com:orvella/cli.git"));
}

// Without totals only Tool Calls appears. Zero totals still show the edit decisions but leave out
// the commit, pull request and active-time rows. One commit and 3725 seconds bring all of them in.
void tst_SessionSummaryCards::metricsRows_data()
{
    QTest::addColumn<bool>("hasTotals");
    QTest::addColumn<qint64>("commits");
    QTest::addColumn<double>("activeSeconds");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("hasDecisions");
    QTest::newRow("no totals") << false << qint64(0) << 0.0 << QStringList{"Tool Calls"} << false;
    QTest::newRow("zero totals keep decisions") << true << qint64(0) << 0.0 << QStringList{"Tool Calls"} << true;
    QTest::newRow("all rows") << true << qint64(1) << 3725.0
                              << QStringList{"Tool Calls", "Commits", "Pull Requests", "Active Time"} << true;
}

void tst_SessionSummaryCards::metricsRows()
{
    QFETCH(bool, hasTotals);
    QFETCH(qint64, commits);
    QFETCH(double, activeSeconds);
    QFETCH(QStringList, labels);
    QFETCH(bool, hasDecisions);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SessionDetailData data = baseSession();
    data.toolCalls = 1234567;
    if (hasTotals) {
        SessionMetricTotalsData totals;
        totals.commits = commits;
        // Pull requests reuse the commit count, so both rows come and go together.
        totals.pullRequests = commits;
        totals.activeTimeSeconds = activeSeconds;
        totals.activeTimeUserSeconds = 125;
        totals.activeTimeCliSeconds = 3600;
        // Two decisions: a large accepted count, and a rejection with an empty language, which the
        // grid shows as a dash.
        totals.editDecisions = {{QStringLiteral("Edit"), QStringLiteral("accept"), QStringLiteral("typescript"), 12345},
                                {QStringLiteral("Edit"), QStringLiteral("reject"), QString(), 2}};
        data.metricTotals = totals;
    }
    SessionMetricsCard card(data);
    QStringList shown;
    for (const auto &row : card.rows())
        shown << row.first;
    QCOMPARE(shown, labels);
    // The tool call count is grouped in US English: 1234567 → "1,234,567".
    QCOMPARE(card.rows().front().second, QStringLiteral("1,234,567"));
    if (labels.contains(QStringLiteral("Active Time")))
        QCOMPARE(card.rows().back().second, QStringLiteral("1h 2m (you 2m, agent 1h)"));
    // The token bar is part of the card in every row.
    QVERIFY(card.findChild<SessionTokenBar *>());
    auto *decisions = card.findChild<EditDecisionsGrid *>();
    QCOMPARE(decisions != nullptr, hasDecisions);
    if (decisions) {
        const QStringList texts = visibleTexts(decisions);
        QVERIFY(texts.contains(QStringLiteral("12,345")));
        QVERIFY(texts.contains(QStringLiteral("—")));
        QVERIFY(texts.contains(QStringLiteral("typescript")));
    }
}

// 1,000,000 input tokens against 10 cache reads in a 302-pixel track. The cache-read share is far
// under a pixel, yet its segment is expected to be 2 wide and to end past the track, which the
// clip hides.
void tst_SessionSummaryCards::tokenBarSegments()
{
    SessionDetailData data = baseSession();
    data.totalInputTokens = 1000000;
    data.totalCacheReadTokens = 10;
    data.totalReasoningTokens = 1234567;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SessionTokenBar bar(data);
    bar.resize(302, 80);
    bar.show();
    QTRY_COMPARE(bar.track()->width(), 302);
    const auto rects = bar.track()->segmentRects();
    // Only the kinds drawn in the track get a segment, here input and cache read. Reasoning has
    // its own line instead of a segment.
    QCOMPARE(rects.size(), std::size_t(2));
    QCOMPARE(rects[1].width(), 2.0);
    QVERIFY(rects[1].right() > bar.track()->width()); // the clip cuts the overflow
    // 1234567 is abbreviated to "1.2M", and the tooltip keeps the full grouped count.
    QCOMPARE(labelText(&bar, "reasoningCount"), QStringLiteral("1.2M"));
    QVERIFY(bar.findChild<QWidget *>("reasoningLine")->toolTip().contains(QStringLiteral("1,234,567")));
    // All four legend entries, zero counts included.
    for (const char *id : {"legend_input", "legend_cacheRead", "legend_cacheWrite", "legend_output"})
        QVERIFY2(bar.findChild<QWidget *>(id), id);

    // With no reasoning tokens the reasoning line is left out entirely.
    data.totalReasoningTokens = 0;
    SessionTokenBar noReasoning(data);
    QVERIFY(!noReasoning.findChild<QWidget *>("reasoningLine"));
}

// "shown" lists the card's top-level parts in order, and "noticeTitle" is the title of the last
// notice, or empty when none is checked.
void tst_SessionSummaryCards::aiSummaryStates_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("reason"); // -1: none
    QTest::addColumn<bool>("archived");
    QTest::addColumn<QStringList>("shown"); // object names of what the card shows, in order
    QTest::addColumn<QString>("noticeTitle");
    QTest::newRow("content only") << "" << "Did *things*" << -1 << false << QStringList{"summaryContent"} << "";
    // Any summary text wins over a skip reason, so no notice is shown.
    QTest::newRow("summary beats reason")
        << "Title" << "" << int(OrvellaAPI::CCSessionSkipReason::quotaExceeded) << false
        << QStringList{"summaryTitle"} << "";
    QTest::newRow("quota") << "" << "" << int(OrvellaAPI::CCSessionSkipReason::quotaExceeded) << false
                           << QStringList{"summaryNotice"} << "AI credits exhausted";
    QTest::newRow("paused") << "" << "" << int(OrvellaAPI::CCSessionSkipReason::aiDisabled) << false
                            << QStringList{"summaryNotice"} << "AI summaries paused";
    QTest::newRow("turned off") << "" << "" << int(OrvellaAPI::CCSessionSkipReason::userPrefOff) << false
                                << QStringList{"summaryNotice"} << "AI summaries turned off";
    // Archived with nothing to show: a no-summary label, then the archived notice.
    QTest::newRow("nothing, archived") << "" << "" << -1 << true << QStringList{"noSummary", "archivedNotice"}
                                       << "Session archived";
    QTest::newRow("summary, archived") << "Title" << "x" << -1 << true
                                       << QStringList{"summaryTitle", "summaryContent", "archivedNotice"}
                                       << "Session archived";
}

void tst_SessionSummaryCards::aiSummaryStates()
{
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(int, reason);
    QFETCH(bool, archived);
    QFETCH(QStringList, shown);
    QFETCH(QString, noticeTitle);
    SessionDetailData data = baseSession();
    data.summaryTitle = title;
    data.summaryContent = content;
    if (reason >= 0)
        data.skipReason = OrvellaAPI::CCSessionSkipReason(reason);
    data.isArchived = archived;
    SessionAISummaryCard card(data, m_context);
    QStringList names;
    const QStringList known{"summaryTitle", "summaryDescription", "summaryContent", "summaryNotice", "noSummary",
                            "archivedNotice"};
    for (const QWidget *child : card.findChildren<QWidget *>()) {
        // Children of the two notice widgets are skipped, so that only the card's own parts count.
        // The comparison relies on findChildren returning them in the order the card adds them.
        if (known.contains(child->objectName()) && child->parentWidget()->objectName() != QLatin1String("summaryNotice")
            && child->parentWidget()->objectName() != QLatin1String("archivedNotice"))
            names << child->objectName();
    }
    QCOMPARE(names, shown);
    if (!noticeTitle.isEmpty()) {
        const auto notices = card.findChildren<SummaryNotice *>();
        // The last notice found is the one checked; in the archived rows that is the archived
        // notice, which is listed last.
        QCOMPARE(notices.last()->title(), noticeTitle);
    }
}

// Inline markdown becomes rich text. The web link becomes a styled anchor, the javascript link
// keeps its label but loses its address, raw tags are escaped, and block syntax and newlines stay
// as typed.
void tst_SessionSummaryCards::summaryLinksReachOnlyTheBrowser()
{
    SessionDetailData data = baseSession();
    data.summaryContent = QStringLiteral("# Plan\n- see [docs](https://orvella.dev/docs) and [x](javascript:alert(1))"
                                         "\n- `code` <b>raw</b>");
    SessionAISummaryCard card(data, m_context);
    auto *body = card.findChild<QLabel *>("summaryContent");
    QVERIFY(body);
    QCOMPARE(body->textFormat(), Qt::RichText);
    QVERIFY(body->text().contains(QStringLiteral("<a href=\"https://orvella.dev/docs\" style=")));
    QVERIFY(body->text().contains(QStringLiteral(">docs</a>")));
    QVERIFY(!body->text().contains(QStringLiteral("javascript")));
    QVERIFY(body->text().contains(QStringLiteral("&lt;b&gt;raw&lt;/b&gt;")));
    QVERIFY(body->text().contains(QStringLiteral("# Plan\n- see")));
    // Even a link that reached the label some other way is refused unless it is web.
    Q_EMIT body->linkActivated(QStringLiteral("javascript:alert(1)"));
    Q_EMIT body->linkActivated(QStringLiteral("https://orvella.dev/docs"));
    // Only the https URL reached the opener; the card's link handler dropped the javascript one.
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://orvella.dev/docs"))});

    // Text that InlineMarkdown cannot parse, here an unclosed backtick, falls back to plain text
    // shown exactly as stored.
    data.summaryContent = QStringLiteral("unclosed `code");
    SessionAISummaryCard plain(data, m_context);
    QCOMPARE(plain.findChild<QLabel *>("summaryContent")->textFormat(), Qt::PlainText);
    QCOMPARE(plain.findChild<QLabel *>("summaryContent")->text(), QStringLiteral("unclosed `code"));
}

void tst_SessionSummaryCards::promptRows()
{
    std::vector<PromptData> prompts;
    // The first field counts down from 100, while the expected number labels count up from "#1" by
    // row position.
    for (int i = 0; i < 10; ++i)
        prompts.push_back(PromptData{100 - i, QStringLiteral("prompt %1").arg(i),
                                     QDateTime(QDate(2025, 3, 1), QTime(15, 7), Qt::LocalTime), std::nullopt,
                                     QStringLiteral("p-%1").arg(i)});
    // Four line breaks plus 300 characters make the first prompt long enough to need an expand
    // toggle; the short "prompt 2" gets none.
    prompts[0].prompt = QStringLiteral("a\nb\nc\nd\n") + QString(300, QLatin1Char('x'));
    // The model id is shown by its display name; rows without a model have no model label.
    prompts[0].model = QStringLiteral("claude-opus-4-5-20251101");
    // An empty prompt id gives that row no Show in Timeline button.
    prompts[1].promptId = QString();
    QStringList shown;
    // true lets rows offer Show in Timeline; the archived card below passes false.
    SessionPromptsCard card(prompts, true);
    // Records the prompt id of each Show in Timeline click.
    connect(&card, &SessionPromptsCard::showInTimelineRequested, this, [&](const QString &id) { shown << id; });
    const auto rows = card.findChildren<SessionPromptRow *>();
    QCOMPARE(rows.size(), 10);
    QCOMPARE(labelText(rows[9], "promptNumber"), QStringLiteral("#10"));
    QCOMPARE(labelText(rows[0], "promptModel"), QStringLiteral("Claude Opus 4.5"));
    QVERIFY(!rows[1]->findChild<QLabel *>("promptModel"));

    auto *toggle = rows[0]->findChild<QPushButton *>("expandToggle");
    QVERIFY(toggle);
    QCOMPARE(toggle->text(), QStringLiteral("Show more"));
    toggle->click();
    QVERIFY(rows[0]->isExpanded());
    QCOMPARE(toggle->text(), QStringLiteral("Show less"));
    QVERIFY(!rows[2]->findChild<QPushButton *>("expandToggle"));

    QVERIFY(!rows[1]->offersShowInTimeline());
    QVERIFY(!rows[1]->findChild<QPushButton *>("showInTimelineButton"));
    rows[2]->findChild<QPushButton *>("showInTimelineButton")->click();
    QCOMPARE(shown, QStringList{"p-2"});

    // Copy Prompt copies the whole text, also while collapsed.
    rows[0]->setExpanded(false);
    // The first menu action is Copy Prompt. Collapsing the row just before this proves the copy
    // does not depend on the expanded state.
    rows[0]->menuActions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), prompts[0].prompt);

    SessionPromptsCard archived(prompts, false);
    for (const auto *row : archived.findChildren<SessionPromptRow *>())
        QVERIFY(!row->offersShowInTimeline());
    QCOMPARE(archived.findChildren<QPushButton *>("showInTimelineButton").size(), 0);
}

// Three rows: a web address, a file: address and no address at all. Only the web one may become a
// link.
void tst_SessionSummaryCards::pullRequestLinks()
{
    const QDateTime created(QDate(2024, 5, 2), QTime(9, 0), Qt::UTC);
    const std::vector<SessionPullRequestData> pullRequests{
        {QStringLiteral("https://github.com/orvella/cli/pull/12"), QStringLiteral("orvella/cli"), 12, created},
        {QStringLiteral("file:///etc/passwd"), QStringLiteral("orvella/evil"), 13, created},
        {QString(), QStringLiteral("orvella/none"), 14, created},
    };
    SessionPullRequestsCard card(pullRequests, m_context);
    const auto labels = card.findChildren<QLabel *>("pullRequestLabel");
    QCOMPARE(labels.size(), 3);
    auto *link = qobject_cast<ClampedLabel *>(labels[0]);
    QVERIFY(link && link->isLink());
    QCOMPARE(link->text(), QStringLiteral("orvella/cli#12"));
    // The file: address row shows the same repository#number text but is not a link and has no
    // tooltip.
    QVERIFY(!qobject_cast<ClampedLabel *>(labels[1])->isLink());
    QCOMPARE(labels[1]->text(), QStringLiteral("orvella/evil#13"));
    QCOMPARE(labels[2]->text(), QStringLiteral("orvella/none#14"));
    QVERIFY(labels[1]->toolTip().isEmpty());
    QVERIFY(labels[2]->toolTip().isEmpty());
    QVERIFY(labelText(&card, "pullRequestCreated").contains(QStringLiteral("2024")));

    QTest::mouseClick(link, Qt::LeftButton);
    // Clicking the non-link label opens nothing, so the opener still holds only the first URL.
    QTest::mouseClick(labels[1], Qt::LeftButton);
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://github.com/orvella/cli/pull/12"))});

    // "Copy Link" copies the stored text of every row, a non-web one too.
    const auto rows = card.findChildren<QWidget *>("pullRequestRow");
    // The first action on a row is Copy Link.
    rows[1]->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("file:///etc/passwd"));
}

// A long repository name was cut around the number ("orv…287"): the name gives up its end, and
// its beginning and the whole number stay, however narrow the card.
void tst_SessionSummaryCards::pullRequestKeepsNameStartAndNumber_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("room to spare") << 900;
    QTest::newRow("beside the files card") << 320;
    QTest::newRow("its least") << 0;
}

void tst_SessionSummaryCards::pullRequestKeepsNameStartAndNumber()
{
    QFETCH(int, width);
    const QString repository = QStringLiteral("orvella-platform/desktop-client-monorepo");
    const std::vector<SessionPullRequestData> pullRequests{
        {QStringLiteral("https://github.com/orvella/desktop/pull/1287"), repository, 1287, QDateTime::currentDateTime()}};
    SessionPullRequestsCard card(pullRequests, m_context);
    // The width is raised to the card's minimum size hint, so the 0 row tests the narrowest width
    // the card allows.
    card.resize(std::max(width, card.minimumSizeHint().width()), card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto *label = card.findChild<ClampedLabel *>("pullRequestLabel");
    QVERIFY(label);
    const QString shown = label->shownText();
    QVERIFY2(shown.startsWith(QStringLiteral("orv")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("#1287")), qPrintable(shown));
    // At 900 the whole text fits; at 320 and at the minimum it must be elided.
    QCOMPARE(label->isElided(), width < 900);
    if (label->isElided())
        QVERIFY2(shown.endsWith(QStringLiteral("…#1287")), qPrintable(shown));
}

void tst_SessionSummaryCards::filesCardExpands()
{
    SessionDetailData data = baseSession();
    // Five files fit without an expand button.
    data.filesEdited = {"a", "b", "c", "d", "e"};
    {
        SessionFilesEditedCard card(data, m_context);
        QCOMPARE(card.findChildren<QWidget *>("fileRow").size(), 5);
        QVERIFY(!card.findChild<QPushButton *>("expandFilesButton"));
    }
    data.filesEdited << "f" << "g" << "~/notes.md";
    SessionFilesEditedCard card(data, m_context);
    // The count shows all eight files while only five rows are built, and it stays "8" after
    // expanding.
    QCOMPARE(card.header()->countLabel()->text(), QStringLiteral("8"));
    QCOMPARE(card.findChildren<QWidget *>("fileRow").size(), 5);
    auto *expand = card.findChild<QPushButton *>("expandFilesButton");
    // The button names the hidden remainder: 8 − 5 = 3.
    QCOMPARE(expand->text(), QStringLiteral("+3 more"));
    expand->click();
    // QTRY because the extra rows may be created after the click returns.
    QTRY_COMPARE(card.findChildren<QWidget *>("fileRow").size(), 8);
    QCOMPARE(expand->text(), QStringLiteral("Show less"));
    QCOMPARE(card.header()->countLabel()->text(), QStringLiteral("8"));
    // Copy Path copies the path as recorded, "~" and all.
    card.findChildren<QWidget *>("fileRow").last()->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("~/notes.md"));
}

// Reveal is offered only when the machine name matches this machine and the path reaches an
// existing file. An absolute path is used as is, and a relative one only against a project path.
void tst_SessionSummaryCards::filesCardReveal_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("offersReveal");
    QTest::newRow("this machine, absolute") << "Labs-Mac-mini.local" << false << false << true;
    QTest::newRow("this machine, relative under the project") << "labs-mac-mini" << true << true << true;
    QTest::newRow("relative without a project") << "labs-mac-mini" << true << false << false;
    QTest::newRow("another machine") << "build-01" << false << true << false;
}

void tst_SessionSummaryCards::filesCardReveal()
{
    QFETCH(QString, machine);
    QFETCH(bool, relative);
    QFETCH(bool, withProject);
    QFETCH(bool, offersReveal);
    // A real file in a temporary directory; gone.cpp is never created, so its row gets no reveal
    // button.
    QTemporaryDir project;
    QFile file(project.filePath(QStringLiteral("main.cpp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SessionDetailData data = baseSession();
    data.machineName = machine;
    if (withProject)
        data.projectPath = project.path();
    data.filesEdited = {relative ? QStringLiteral("main.cpp") : file.fileName(), project.filePath("gone.cpp")};
    SessionFilesEditedCard card(data, m_context);
    const auto rows = card.findChildren<QWidget *>("fileRow");
    auto *reveal = rows[0]->findChild<QToolButton *>("revealButton");
    QCOMPARE(reveal != nullptr, offersReveal);
    QVERIFY(!rows[1]->findChild<QToolButton *>("revealButton")); // no file there
    if (!reveal)
        return;
    QCOMPARE(reveal->toolTip(), QStringLiteral("Reveal in File Manager"));
    reveal->click();
    // Reveal gets a local-file URL for the absolute path, even when the recorded path was relative
    // to the project.
    QCOMPARE(m_revealed, QList<QUrl>{QUrl::fromLocalFile(file.fileName())});
}

// 879 and 880 straddle the switch to two columns. "main" lists the main column's cards in order,
// and a card is present only when there is data for it.
void tst_SessionSummaryCards::summaryLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("pullRequests");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("twoColumns");
    QTest::addColumn<QStringList>("main");
    QTest::newRow("bare, narrow") << 879 << false << false << false << QStringList{"aiSummaryCard"};
    QTest::newRow("files only, wide") << 880 << false << true << true
                                      << QStringList{"aiSummaryCard", "promptsCard", "filesEditedCard"};
    QTest::newRow("both") << 1300 << true << true << true
                          << QStringList{"aiSummaryCard", "promptsCard", "pullRequestsCard", "filesEditedCard"};
}

void tst_SessionSummaryCards::summaryLayout()
{
    QFETCH(int, width);
    QFETCH(bool, pullRequests);
    QFETCH(bool, files);
    QFETCH(bool, twoColumns);
    QFETCH(QStringList, main);
    SessionDetailData data = baseSession();
    // A prompt is added only for the rows that expect the prompts card.
    if (main.contains(QStringLiteral("promptsCard")))
        data.prompts.push_back(PromptData{1, QStringLiteral("hi"), data.startTime, std::nullopt, std::nullopt});
    if (pullRequests)
        data.pullRequests.push_back({QStringLiteral("https://e.com/pr/1"), QStringLiteral("o/r"), 1, data.startTime});
    if (files)
        data.filesEdited = {QStringLiteral("a.cpp")};
    SessionSummaryView view(data, {}, m_context);
    QVERIFY(!view.isTwoColumn()); // the first pass, before any measurement
    view.resize(width, 900);
    view.show();
    QTRY_COMPARE(view.width(), width);
    QTRY_COMPARE(view.isTwoColumn(), twoColumns);
    QCOMPARE(view.mainColumnCards(), main);
    // In every row the side column holds metrics, then info, whatever the layout.
    QCOMPARE(view.sideColumnCards(), (QStringList{"sessionMetricsCard", "sessionInfoCard"}));
    auto *side = view.findChild<QWidget *>("sideColumn");
    // Two columns fix the side column at 340. In one column it is wider than 340 unless the width
    // minus 60 leaves 340 or less.
    if (twoColumns)
        QTRY_COMPARE(side->width(), 340);
    else
        QTRY_VERIFY(side->width() > 340 || width - 40 - 20 <= 340);
    // One screenshot per width, named after it.
    QVERIFY(Screenshots::save(&view, QStringLiteral("session-summary-%1").arg(width)));
}

} // namespace SessionSummaryCardsTests

using SessionSummaryCardsTests::tst_SessionSummaryCards;

// QTEST_MAIN creates a QApplication, which the widgets shown and the clipboard used above need.
QTEST_MAIN(tst_SessionSummaryCards)
#include "tst_SessionSummaryCards.moc"
