/*
 * Builds the Prompts card from a list of prompts. buildContent creates one SessionPromptRow per
 * prompt, numbered from 1 in vector order. Each row keeps its own copy of the prompt. A row
 * collapses its text to three lines through a maximum height, offers Show more/less only for long
 * prompts, and draws a one-pixel separator along its top. After the base card is built, the
 * constructor finds every row among its children and forwards each row's showInTimelineRequested
 * through the card's own signal.
 */
#include "SessionPromptsCard.h"

#include "SessionSummaryContext.h"
#include "SessionSummaryText.h"

#include "Stores/Timeline/TimelineText.h"
#include "UI/Badges.h"
#include "UI/CopyButton.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/VisualColors.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns a flat push button styled as a link by SummaryLinks.
QPushButton *linkButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    SummaryLinks::styleAsLink(button);
    return button;
}

// Removes ":ss" from the locale's short time format, so "h:mm:ss AP" becomes "h:mm AP". A format
// without ":ss" is left unchanged. The timestamp is converted to local time before formatting.
QString shortTime(const QDateTime &time, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time.toLocalTime().time(), format);
}

} // namespace

SessionPromptRow::SessionPromptRow(int number, const PromptData &prompt, bool timelineShown, QWidget *parent)
    : QWidget(parent)
    , m_prompt(prompt)
    , m_timelineShown(timelineShown)
{
    setObjectName(QStringLiteral("promptRow"));
    const QFont callout = SummaryFonts::callout(font());
    auto *row = Layouts::row(this, 12, QMargins(0, 10, 0, 10));

    // The third prompt shows "#3". The minimum width gives the number column a floor, so the body
    // text of rows with short numbers starts at a similar offset.
    auto *numberLabel = Labels::tinted(Labels::plain(QStringLiteral("#%1").arg(number), this), VisualColors::accent());
    numberLabel->setObjectName(QStringLiteral("promptNumber"));
    numberLabel->setFont(SummaryFonts::monospaced(font(), 12));
    numberLabel->setMinimumWidth(24);
    row->addWidget(numberLabel, 0, Qt::AlignTop);

    auto *body = new QVBoxLayout;
    body->setSpacing(6);
    m_text = Labels::wrapping(Labels::plain(prompt.prompt, this, QStringLiteral("promptText")));
    m_text->setFont(callout);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labels::selectable(m_text);
    body->addWidget(m_text);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(6);
    const QFont subheadline = SummaryFonts::subheadline(font());
    auto *time = Labels::tinted(Labels::plain(shortTime(prompt.timestamp, locale()), this), VisualColors::muted());
    time->setObjectName(QStringLiteral("promptTime"));
    time->setFont(subheadline);
    footer->addWidget(time);
    // The model and its "·" separator appear only for a present, non-empty model.
    if (prompt.model && !prompt.model->isEmpty()) {
        auto *dot = Labels::tinted(Labels::plain(QStringLiteral("·"), this), VisualColors::muted());
        dot->setFont(subheadline);
        footer->addWidget(dot);
        auto *model = Labels::tinted(Labels::plain(modelDisplayName(*prompt.model), this), VisualColors::muted());
        model->setObjectName(QStringLiteral("promptModel"));
        model->setFont(subheadline);
        footer->addWidget(model);
    }
    // Only long prompts get a toggle. Otherwise m_toggle stays null, which setExpanded checks
    // before using it.
    if (SessionSummaryText::isLongPrompt(prompt.prompt)) {
        m_toggle = linkButton(tr("Show more"), this);
        m_toggle->setObjectName(QStringLiteral("expandToggle"));
        m_toggle->setFont(subheadline);
        connect(m_toggle, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
        footer->addWidget(m_toggle);
    }
    footer->addStretch(1);
    body->addLayout(footer);
    row->addLayout(body, 1);

    // ActionsContextMenu turns the widget's actions into its context menu. Copy Prompt comes
    // first, then Show in Timeline when offered; menuActions returns them in that order.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copy = new QAction(tr("Copy Prompt"), this);
    connect(copy, &QAction::triggered, this, [text = prompt.prompt] { copyStringToPasteboard(text); });
    addAction(copy);
    // Show in Timeline is offered both as a button and as a menu item, and both reach
    // showInTimeline.
    if (offersShowInTimeline()) {
        auto *show = linkButton(tr("Show in Timeline"), this);
        show->setObjectName(QStringLiteral("showInTimelineButton"));
        show->setFont(callout);
        connect(show, &QPushButton::clicked, this, &SessionPromptRow::showInTimeline);
        row->addWidget(show, 0, Qt::AlignTop);
        auto *menuItem = new QAction(tr("Show in Timeline"), this);
        connect(menuItem, &QAction::triggered, this, &SessionPromptRow::showInTimeline);
        addAction(menuItem);
    }
    // Runs last because it needs m_text. It applies the collapsed height and the toggle's initial
    // text.
    setExpanded(false);
}

bool SessionPromptRow::offersShowInTimeline() const
{
    // Requires the timeline to be shown and a present, non-empty prompt id.
    return m_timelineShown && m_prompt.promptId && !m_prompt.promptId->isEmpty();
}

void SessionPromptRow::setExpanded(bool expanded)
{
    m_expanded = expanded;
    if (m_toggle)
        m_toggle->setText(expanded ? tr("Show less") : tr("Show more"));
    // Three lines at most while collapsed, whatever the text's length.
    const int lineHeight = m_text->fontMetrics().lineSpacing();
    // The collapsed height is three line spacings plus 2 pixels, so a line spacing of 17 gives 53.
    // When expanded, the limit is lifted to QWIDGETSIZE_MAX.
    m_text->setMaximumHeight(expanded ? QWIDGETSIZE_MAX : lineHeight * 3 + 2);
}

void SessionPromptRow::showInTimeline()
{
    // The check runs again before dereferencing promptId, so a row without an id emits nothing.
    if (offersShowInTimeline())
        Q_EMIT showInTimelineRequested(*m_prompt.promptId);
}

void SessionPromptRow::paintEvent(QPaintEvent *event)
{
    // The base widget paints first. The line is then drawn across the full width at y 0, giving
    // every row, including the first, a separator above it.
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), 1), Palette::color(Palette::cardBorder, palette()));
}

SessionPromptsCard::SessionPromptsCard(const std::vector<PromptData> &prompts, bool timelineShown, QWidget *parent)
    : DashboardCard(Header{tr("Prompts"), qint64(prompts.size()), std::nullopt}, buildContent(prompts, timelineShown),
                    false, parent)
{
    setObjectName(QStringLiteral("promptsCard"));
    // findChildren searches recursively, so it reaches rows nested inside the content widget. This
    // runs after the static buildContent has created them.
    for (SessionPromptRow *row : findChildren<SessionPromptRow *>())
        connect(row, &SessionPromptRow::showInTimelineRequested, this, &SessionPromptsCard::showInTimelineRequested);
}

QWidget *SessionPromptsCard::buildContent(const std::vector<PromptData> &prompts, bool timelineShown)
{
    auto *content = new QWidget;
    auto *column = Layouts::column(content, 0);
    int number = 1;
    for (const PromptData &prompt : prompts)
        column->addWidget(new SessionPromptRow(number++, prompt, timelineShown, content));
    return content;
}

#include "moc_SessionPromptsCard.cpp"
