/*
 * Builds the reading pane for one prompts session. The top holds a header with the agent glyph, a
 * title of up to two lines, a facts line and two open buttons. Below it, a scrollable thread shows
 * the session's prompts in time order, each as a numbered item with its time, optional model
 * badge, copy button and a highlighted bubble. Without a session the pane holds only a placeholder
 * and leaves the header layout null, which resizeEvent checks before flipping the header between a
 * row and a column. The buttons only emit signals carrying the session id.
 */
#include "PromptsReadingPane.h"

#include "KeywordHighlight.h"

#include "Core/DateTimeFormat.h"
#include "Core/Narrowing.h"
#include "Stores/Prompts/PromptsText.h"
#include "Stores/Timeline/TimelineText.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/ClampedLabel.h"
#include "UI/ContentUnavailableView.h"
#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/PlainScrollArea.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Builds one prompt of the thread. On the left is a gutter with its number and, except on the last
// item, a vertical line running down toward the next one. On the right are the time, the model
// badge, the copy button and the text bubble.
QWidget *threadItem(int number, const PromptData &prompt, const QString &keyword, bool isLast, QWidget *parent)
{
    auto *item = new QWidget(parent);
    item->setObjectName(QStringLiteral("promptThreadItem"));
    auto *row = Layouts::row(item, 14, QMargins(0, 0, 0, 6));
    auto *gutter = new QVBoxLayout;
    gutter->setSpacing(6);
    gutter->addWidget(Labels::plain(QStringLiteral("#%1").arg(number), item), 0, Qt::AlignHCenter);
    // The last item gets a stretch instead of a line, so the thread ends at its number.
    if (!isLast) {
        auto *thread = new QFrame(item);
        thread->setFrameShape(QFrame::VLine);
        gutter->addWidget(thread, 1, Qt::AlignHCenter);
    } else {
        gutter->addStretch(1);
    }
    row->addLayout(gutter);

    auto *body = new QVBoxLayout;
    body->setSpacing(6);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(Labels::plain(PromptsReadingPane::shortTime(prompt.timestamp, item->locale()), item));
    // A missing or empty model shows no badge.
    if (prompt.model && !prompt.model->isEmpty()) {
        auto *badge = Labels::plain(modelDisplayName(*prompt.model), item);
        badge->setObjectName(QStringLiteral("promptModel"));
        header->addWidget(badge);
    }
    header->addStretch(1);
    // The prompt text is captured by value in the copy lambdas below, so they hold their own copy
    // of it.
    const QString text = prompt.prompt;
    header->addWidget(new CopyButton(SharedVocabulary::copy(), [text] { copyStringToPasteboard(text); }, item));
    body->addLayout(header);
    auto *bubble = new QLabel(item);
    bubble->setObjectName(QStringLiteral("promptBubble"));
    bubble->setTextFormat(Qt::RichText);
    // Matches of the keyword are tinted with the amber accent of the item's palette.
    bubble->setText(keywordHighlightedText(text, keyword, Palette::color(Palette::accentAmber, item->palette())));
    bubble->setWordWrap(true);
    Labels::selectable(bubble);
    bubble->setContentsMargins(14, 12, 14, 12);
    // Auto-filling makes the label paint its Window colour, which is set to the subtle background
    // just below, as the bubble's fill.
    bubble->setAutoFillBackground(true);
    QPalette fill = bubble->palette();
    fill.setColor(QPalette::Window, Palette::color(Palette::subtleBackground, item->palette()));
    bubble->setPalette(fill);
    body->addWidget(bubble);
    row->addLayout(body, 1);

    // A right-click on the item emits customContextMenuRequested, which opens a one-entry menu
    // that copies the prompt.
    item->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(item, &QWidget::customContextMenuRequested, item, [item, text](const QPoint &position) {
        // The menu lives on the stack, and exec blocks until it closes, so it is destroyed right
        // after use.
        QMenu menu;
        menu.addAction(PromptsReadingPane::tr("Copy Prompt"), [text] { copyStringToPasteboard(text); });
        menu.exec(item->mapToGlobal(position));
    });
    return item;
}

} // namespace

// Joins whichever of path, machine, start time and prompt count apply. A missing or empty path or
// machine name is skipped, so the line may begin with the time.
QString PromptsReadingPane::factsLine(const PromptsSessionData &session, const QLocale &locale)
{
    QStringList parts;
    if (session.pwd && !session.pwd->isEmpty())
        parts << abbreviateHomePath(*session.pwd);
    if (session.machineName && !session.machineName->isEmpty())
        parts << *session.machineName;
    const QDateTime start = session.startTime.toLocalTime();
    parts << DateTimeFormat::format(start, DateTimeFormat::Kind::monthDayTime, locale);
    // A count of one takes the singular string, while any other count goes through countShown
    // before the plural form.
    const qint64 count = qint64(session.prompts.size());
    parts << (count == 1 ? tr("%n prompt", nullptr, 1) : tr("%n prompts", nullptr, countShown(count)));
    return parts.join(QStringLiteral(" · "));
}

PromptsReadingPane::PromptsReadingPane(std::optional<PromptsSessionData> session, QString keyword, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("promptsReadingPane"));
    auto *column = Layouts::column(this, 0);
    // Without a session the pane holds only the placeholder and returns early, so m_headerFlow and
    // m_actions stay null.
    if (!session) {
        column->addWidget(new ContentUnavailableView(tr("No Session Selected"), QStringLiteral("text.bubble"),
                                                     tr("Select a session to read its prompts."), this));
        return;
    }
    // A plain QBoxLayout is used so that resizeEvent can switch its direction.
    m_headerFlow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_headerFlow->setSpacing(12);
    m_headerFlow->setContentsMargins(20, 16, 20, 16);
    auto *header = Layouts::row(nullptr, 12);
    m_headerFlow->addLayout(header, 1);
    const PromptsIconStyle style = session->iconStyle();
    header->addWidget(AgentGlyph::create(session->brand, 32,
                                         SymbolTileSpec{style.symbol, 32, VisualColors::muted(),
                                                        VisualColors::muted().withOpacity(0.12), std::nullopt},
                                         this));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    // The title takes at most two lines and the facts one, each ended with an ellipsis where cut.
    titles->addWidget(
        Labels::titled(Labels::selectable(Labels::clamped(PromptsText::rowTitle(*session), 2, this, QStringLiteral("readingTitle")))));
    auto *facts = new ClampedLabel(factsLine(*session, locale()), this);
    facts->setObjectName(QStringLiteral("readingFacts"));
    Labels::secondary(facts);
    titles->addWidget(facts);
    header->addLayout(titles, 1);
    m_actions = new QWidget(this);
    m_actions->setObjectName(QStringLiteral("readingActions"));
    auto *actions = Layouts::row(m_actions, 8);
    auto *openWindow = new QPushButton(SharedVocabulary::openInNewWindow(), m_actions);
    openWindow->setObjectName(QStringLiteral("readingOpenWindow"));
    auto *open = new QPushButton(tr("Open Session"), m_actions);
    open->setObjectName(QStringLiteral("readingOpenSession"));
    // Open Session is the default button, so Return in the pane triggers it.
    open->setDefault(true);
    actions->addStretch(1);
    actions->addWidget(openWindow);
    actions->addWidget(open);
    m_headerFlow->addWidget(m_actions);
    // The id is copied so the button lambdas don't depend on the optional session after
    // construction.
    const QString sessionId = session->sessionId;
    connect(openWindow, &QPushButton::clicked, this, [this, sessionId] { Q_EMIT openInWindowRequested(sessionId); });
    connect(open, &QPushButton::clicked, this, [this, sessionId] { Q_EMIT openRequested(sessionId, SessionTab::summary); });
    column->addLayout(m_headerFlow);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);

    auto *scroll = plainScrollArea(this);
    auto *thread = new QWidget;
    // The width limit is 820 for the thread plus 48 for the 24-point margins on each side set just
    // below.
    thread->setMaximumWidth(820 + 48);
    auto *items = Layouts::column(thread, 16, QMargins(24, 20, 24, 20));
    // The summary appears above the thread only when it is present and not empty.
    if (session->summaryDescription && !session->summaryDescription->isEmpty()) {
        items->addWidget(Labels::selectable(Labels::wrapping(Labels::plain(*session->summaryDescription, thread))));
    }
    // Prompts are numbered from 1 in time order, and only the last one gets no connecting line.
    const auto prompts = PromptsText::sortedPromptsByTime(session->prompts);
    for (std::size_t i = 0; i < prompts.size(); ++i)
        items->addWidget(threadItem(int(i) + 1, prompts[i], keyword, i + 1 == prompts.size(), thread));
    items->addStretch(1);
    scroll->setWidget(thread);
    column->addWidget(scroll, 1);
}

void PromptsReadingPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // m_headerFlow is null when the pane was built without a session.
    if (!m_headerFlow)
        return;
    // Beside the title the buttons leave it room for a few words; with less they go under it.
    constexpr int titleRoom = 200;
    constexpr int besideGlyph = 20 + 32 + 12 + 12 + 20; // the margins, the glyph and two gaps
    // The fixed parts add up to 20+32+12+12+20 = 96. With 200 kept for the title and actions that
    // need 220, the buttons stay beside the title from a width of 516, and below that they move
    // under it.
    const bool beside = width() >= besideGlyph + titleRoom + m_actions->sizeHint().width();
    m_headerFlow->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Gives the hour and minute in the locale's short time format, with no date.
QString PromptsReadingPane::shortTime(const QDateTime &moment, const QLocale &locale)
{
    return DateTimeFormat::formatTime(moment, DateTimeFormat::Time::minutes, locale);
}

#include "moc_PromptsReadingPane.cpp"
