#include "CommandHeader.h"

#include "Core/JsonNumber.h"

#include "CommandSearch.h"

#include "UI/Badges.h"
#include "UI/CodeBlock.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimeZone>
#include <QVBoxLayout>

QString CommandHeader::startText(const CommandDetail &command, const QLocale &locale)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(command.time()), Qt::UTC).toLocalTime();
    const bool twelveHour = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
    return locale.toString(start, QStringLiteral("MMM d, yyyy, ")
                                      + (twelveHour ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm")));
}

CommandHeader::CommandHeader(const CommandDetail &command, int maxHeight, bool showsStart, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commandHeader"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto *status = new QHBoxLayout;
    status->setSpacing(8);
    const qint64 code = command.result();
    auto *outcome = new OutcomeBadge(code == 0, OutcomeBadge::Style::capsule, tr("Success"), tr("Exit %1").arg(code),
                                     CommandSearch::exitStatusLabel(QString::number(code)), this);
    outcome->setObjectName(QStringLiteral("outcomeBadge"));
    status->addWidget(outcome);
    auto *duration = new CapsuleBadge(formatCommandDuration(CommandDetailValues::runTimeSeconds(command)),
                                      VisualColors::secondary(), QStringLiteral("timer"), this);
    duration->setObjectName(QStringLiteral("durationBadge"));
    duration->setToolTip(tr("Duration"));
    status->addWidget(duration);
    status->addStretch();
    if (showsStart) {
        m_start = new QLabel(startText(command), this);
        m_start->setObjectName(QStringLiteral("startLabel"));
        m_start->setTextFormat(Qt::PlainText);
        m_start->setForegroundRole(QPalette::PlaceholderText);
        // In a narrow column the time goes onto a second line rather than pushing the badges
        // out of the row.
        m_start->setWordWrap(true);
        status->addSpacing(8);
        status->addWidget(m_start);
    }
    stack->addLayout(status);

    m_command = new CodeBlock(command.command(), CodeBlock::Language::bash, maxHeight, this);
    m_command->setObjectName(QStringLiteral("commandCode"));
    stack->addWidget(m_command);

    if (const auto original = CommandDetailValues::distinctOriginalCommand(command)) {
        auto *label = new QLabel(tr("Original (Alias)"), this);
        label->setObjectName(QStringLiteral("originalLabel"));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette));
        label->setPalette(palette);
        m_original = new CodeBlock(*original, CodeBlock::Language::bash, 120, this);
        m_original->setObjectName(QStringLiteral("originalCode"));
        auto *block = new QVBoxLayout;
        block->setSpacing(4);
        block->addWidget(label);
        block->addWidget(m_original);
        stack->addLayout(block);
    }
}

#include "moc_CommandHeader.cpp"
