/*
 * Builds the inspector panes of the session list: SessionInspector for one session and
 * SessionsSelectionInspector for several. Each makes an InspectorHeader with the shared duration,
 * tokens and cost metrics, wraps it in an InspectorPane with its sections and fills itself with
 * that pane. SessionInspector's footer buttons report clicks through its own signals and leave the
 * opening to whoever listens.
 */
#include "SessionInspector.h"

#include "Core/Narrowing.h"
#include "UI/WrappingText.h"
#include "UI/PlainToolTip.h"
#include "SessionTimeRange.h"

#include "Stores/Sessions/SessionTitles.h"
#include "UI/BrandViews.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/ShareMenu.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both inspectors format their three metrics through SessionTitles, so a single session and a
// summed selection read alike.
QWidget *metrics(qint64 seconds, double tokens, double cost)
{
    return new InspectorMetrics({{SharedVocabulary::duration(), SessionTitles::durationText(seconds)},
                                 {SharedVocabulary::tokens(), SessionTitles::tokensText(tokens)},
                                 {SharedVocabulary::cost(), SessionTitles::costText(cost)}});
}

// Fills `owner` with `pane` alone; the returned pane is not used by either constructor.
QWidget *singleLayout(QWidget *owner, InspectorPane *pane)
{
    auto *layout = Layouts::column(owner);
    layout->addWidget(pane);
    return pane;
}

} // namespace

SessionInspector::SessionInspector(const SessionEdgeData &session, std::optional<QUrl> webURL, UrlOpener *opener,
                                   const QString &siteHost, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sessionInspector"));
    // With no client type there is no brand, and the glyph is made with `std::nullopt`.
    const std::optional<AgentBrand> brand =
        session.clientType ? AgentBrands::fromClientType(*session.clientType) : std::nullopt;
    // A missing or empty project path gives no subtitle at all, rather than an empty line.
    const std::optional<QString> subtitle = session.projectPath && !session.projectPath->isEmpty()
                                                ? std::optional(abbreviateHomePath(*session.projectPath))
                                                : std::nullopt;
    auto *header = new InspectorHeader(session.displayTitle(), subtitle, true, AgentGlyph::create(brand, 32, std::nullopt),
                                       metrics(session.durationSeconds(), session.totalTokens, session.totalCost));
    // The title is service text, so it is shown as plain text and markup in it appears literally.
    header->titleLabel()->setTextFormat(Qt::PlainText);

    auto *footer = new QWidget;
    auto *footerRow = Layouts::row(footer, 8);
    // The share menu appears only when both a web URL and an opener are given. Without it, the
    // stretch pushes the remaining buttons to the right edge.
    if (webURL && opener) {
        auto *share = new ShareMenu(*opener, siteHost, footer);
        share->setObjectName(QStringLiteral("sessionShare"));
        share->setWebUrl(webURL);
        share->setToolTip(tr("Share"));
        footerRow->addWidget(share);
    }
    footerRow->addStretch(1);
    auto *openInWindow = new QToolButton(footer);
    openInWindow->setObjectName(QStringLiteral("openInNewWindow"));
    openInWindow->setIcon(SymbolIcon::icon(QStringLiteral("macwindow.badge.plus")));
    // The shortcut is spelled in the platform's own notation for Alt+Return, the same text as in
    // the selection hint.
    openInWindow->setToolTip(tr("Open in New Window (%1)")
                                 .arg(QKeySequence(Qt::ALT | Qt::Key_Return).toString(QKeySequence::NativeText)));
    openInWindow->setAccessibleName(SharedVocabulary::openInNewWindow());
    footerRow->addWidget(openInWindow);
    m_open = new QPushButton(tr("Open Session"), footer);
    m_open->setObjectName(QStringLiteral("openSession"));
    // Being the default button, Return in the pane clicks "Open Session".
    m_open->setDefault(true);
    footerRow->addWidget(m_open);
    // Both footer buttons only forward their clicks as this widget's signals.
    connect(openInWindow, &QToolButton::clicked, this, &SessionInspector::openInWindowRequested);
    connect(m_open, &QPushButton::clicked, this, &SessionInspector::openRequested);

    auto *pane = new InspectorPane(header, footer, this);
    // The AI Summary section is left out when the description is missing or empty.
    if (session.summaryDescription && !session.summaryDescription->isEmpty()) {
        QLabel *description = Labels::selectable(Labels::plain(*session.summaryDescription));
        description->setObjectName(QStringLiteral("sessionSummary"));
        description->setWordWrap(true);
        pane->addSection(new InspectorSection(tr("AI Summary"), description));
    }
    auto *details = new KeyValueGrid;
    // The Project row appears only when the session has a project name. Its tooltip shows the full
    // path escaped as plain text, and with no path `plainToolTip` gives no tooltip.
    if (const auto project = session.projectName()) {
        QLabel *value = Labels::selectable(Labels::plain(*project));
        value->setToolTip(plainToolTip(session.projectPath.value_or(QString())));
        details->addRow(tr("Project"), value, session.projectPath);
    }
    if (const auto machine = session.machineDisplayName())
        details->addRow(tr("Machine"), Labels::monospaced(Labels::selectable(new WrappingText(*machine))), machine);
    // Terminal, Time, Events and Session ID are always present; Project and Machine depend on the
    // session.
    const QString terminal = terminalDisplayName(session.terminalType);
    details->addRow(tr("Terminal"), Labels::monospaced(Labels::selectable(new WrappingText(terminal))), terminal);
    details->addRow(tr("Time"), Labels::plain(SessionTimeRange::text(session.startTime, session.endTime, locale()),
                                              nullptr, QStringLiteral("sessionTimeRange")));
    // The event count is grouped by the widget's locale, and the same text is passed as the row's
    // third argument.
    const QString events = formatGroupedInteger(session.eventCount, locale());
    details->addRow(tr("Events"), Labels::monospaced(Labels::selectable(Labels::plain(events))), events);
    QLabel *sessionId = Labels::monospaced(Labels::selectable(new WrappingText(session.sessionId)));
    sessionId->setObjectName(QStringLiteral("sessionIdValue"));
    details->addRow(tr("Session ID"), sessionId, session.sessionId);
    pane->addSection(new InspectorSection(SharedVocabulary::details(), details));
    singleLayout(this, pane);
}

SessionsSelectionInspector::SessionsSelectionInspector(const std::vector<SessionEdgeData> &sessions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sessionsSelectionInspector"));
    // Sums the selection's duration, tokens and cost; an empty selection shows zeros.
    qint64 seconds = 0;
    double tokens = 0;
    double cost = 0;
    for (const SessionEdgeData &session : sessions) {
        seconds += session.durationSeconds();
        tokens += session.totalTokens;
        cost += session.totalCost;
    }
    auto *icon = new QLabel;
    icon->setPixmap(SymbolIcon::pixmap(QStringLiteral("square.stack.3d.up"), 32, palette().color(QPalette::PlaceholderText)));
    icon->setFixedSize(32, 32);
    // `countShown` fits the vector's size to the `int` that `%n` takes, which also chooses the
    // plural form.
    auto *header = new InspectorHeader(tr("%n sessions selected", nullptr, countShown(sessions.size())), std::nullopt, false,
                                       icon, metrics(seconds, tokens, cost));
    // The selection pane has no footer, because opening goes through the shortcut or double-click
    // named in the hint.
    auto *pane = new InspectorPane(header, nullptr, this);
    auto *hint = new QLabel(tr("Press %1 or double-click to open each in its own window.")
                                .arg(QKeySequence(Qt::ALT | Qt::Key_Return).toString(QKeySequence::NativeText)));
    hint->setObjectName(QStringLiteral("selectionHint"));
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    pane->addSection(hint);
    singleLayout(this, pane);
}

#include "moc_SessionInspector.cpp"
