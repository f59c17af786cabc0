/*
 * Shows a command's header: a status row with the outcome badge, the duration badge and an
 * optional start time, then the command in a code block, then an optional box with the original
 * aliased command. The constructor builds the widgets once and then calls `setCommand`.
 * `setCommand` can be called again for another command and updates everything in place. The
 * outcome badge is made on the first `setOutcome` and reused after that. The original box is made
 * hidden and shown only while the command has a distinct original. `startText` is static, so the
 * detail page also uses it for its subtitle.
 */
#include "CommandHeader.h"

#include "Core/DateTimeFormat.h"
#include "Core/JsonNumber.h"

#include "CommandSearch.h"

#include "UI/Badges.h"
#include "UI/CodeBlock.h"
#include "UI/LineBreaks.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimeZone>
#include <QVBoxLayout>

QString CommandHeader::startText(const CommandDetail &command, const QLocale &locale)
{
    // Milliseconds read as UTC and shown in local time, in the medium form without seconds.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(command.time()), Qt::UTC).toLocalTime();
    return DateTimeFormat::format(start, DateTimeFormat::Kind::mediumDateTime, locale);
}

CommandHeader::CommandHeader(const CommandDetail &command, int maxHeight, bool showsStart, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commandHeader"));
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(12);

    m_status = new QHBoxLayout;
    m_status->setSpacing(8);
    // The badge starts with no text. `setCommand` gives it the duration right after construction.
    m_duration = new CapsuleBadge(QString(), VisualColors::secondary(), QStringLiteral("timer"), this);
    m_duration->setObjectName(QStringLiteral("durationBadge"));
    m_duration->setToolTip(tr("Duration"));
    m_status->addWidget(m_duration);
    m_status->addStretch();
    // Without the start label, `m_start` is never set, and `setCommand` skips the start text.
    if (showsStart) {
        m_start = new QLabel(this);
        m_start->setObjectName(QStringLiteral("startLabel"));
        m_start->setTextFormat(Qt::PlainText);
        m_start->setForegroundRole(QPalette::PlaceholderText);
        // In a narrow column the time goes onto a second line rather than pushing the badges
        // out of the row.
        m_start->setWordWrap(true);
        m_status->addSpacing(8);
        m_status->addWidget(m_start);
    }
    m_stack->addLayout(m_status);

    // The code is given here and set again by `setCommand`, which is also the path used for later
    // commands.
    m_command = new CodeBlock(command.command(), CodeBlock::Language::bash, maxHeight, this);
    m_command->setObjectName(QStringLiteral("commandCode"));
    m_stack->addWidget(m_command);
    // The original box must exist before `setCommand`, because `setOriginal` shows or hides it and
    // writes into its code block.
    makeOriginalBox();
    setCommand(command);
}

void CommandHeader::setCommand(const CommandDetail &command)
{
    setOutcome(command.result());
    m_duration->setTitle(formatCommandDuration(CommandDetailValues::runTimeSeconds(command)));
    // The date and the time each stay on one line when the text wraps.
    if (m_start)
        LineBreaks::setText(m_start, startText(command));
    m_command->setCode(command.command());
    setOriginal(CommandDetailValues::distinctOriginalCommand(command));
}

CodeBlock *CommandHeader::originalBlock() const
{
    // Returns nullptr while the box is hidden, so callers only see the block when an original is
    // shown.
    return m_originalBox && !m_originalBox->isHidden() ? m_original : nullptr;
}

void CommandHeader::setOutcome(qint64 code)
{
    // For example, code 127 gives the failure text "Exit 127", with its detail from the
    // exit-status label for "127".
    const QString failure = tr("Exit %1").arg(code);
    const QString detail = CommandSearch::exitStatusLabel(QString::number(code));
    // Later commands update the existing badge instead of adding another one to the row.
    if (m_outcome) {
        m_outcome->setOutcome(code == 0, tr("Success"), failure, detail);
        return;
    }
    m_outcome = new OutcomeBadge(code == 0, OutcomeBadge::Style::capsule, tr("Success"), failure, detail, this);
    m_outcome->setObjectName(QStringLiteral("outcomeBadge"));
    // Index 0 puts the outcome badge before the duration badge, which was added first.
    m_status->insertWidget(0, m_outcome);
}

void CommandHeader::setOriginal(const std::optional<QString> &original)
{
    if (!original) {
        // Hiding is enough here. The box keeps the previous original's code until the next one
        // replaces it.
        m_originalBox->hide();
        return;
    }
    m_original->setCode(*original);
    m_originalBox->show();
}

// Made with the header and hidden while the command has no distinct original, so that the next
// command shown makes no widget.
void CommandHeader::makeOriginalBox()
{
    m_originalBox = new QWidget(this);
    m_originalBox->hide();
    auto *label = new QLabel(tr("Original (Alias)"), m_originalBox);
    label->setObjectName(QStringLiteral("originalLabel"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    // The caption uses the muted text colour so that it stands below the code block in emphasis.
    palette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette));
    label->setPalette(palette);
    // The original block is capped at a height of 120, below the main command's cap.
    m_original = new CodeBlock(QString(), CodeBlock::Language::bash, 120, m_originalBox);
    m_original->setObjectName(QStringLiteral("originalCode"));
    auto *block = new QVBoxLayout(m_originalBox);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(4);
    block->addWidget(label);
    block->addWidget(m_original);
    // Added after the command block, so the original appears beneath it.
    m_stack->addWidget(m_originalBox);
}

#include "moc_CommandHeader.cpp"
