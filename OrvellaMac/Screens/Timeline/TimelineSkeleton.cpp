#include "TimelineSkeleton.h"

#include "SkeletonClip.h"

#include "UI/Palette.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

TimelineSkeleton::TimelineSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("timelineSkeleton"));
    setAccessibleName(tr("Loading"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 0, 20, 16);
    m_card = new QWidget(this);
    outer->addWidget(m_card);
    auto *cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(0, 8, 0, 8);
}

void TimelineSkeleton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_built)
        buildRows();
}

void TimelineSkeleton::buildRows()
{
    m_built = true;
    auto *rowsHost = new QWidget;
    auto *rows = new QVBoxLayout(rowsHost);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Fixed texts: only their lengths show through the redaction.
    for (int i = 0; i < 16; ++i) {
        const bool turn = i % 5 == 0;
        auto *row = new QWidget(rowsHost);
        row->setFixedHeight(turn ? 38 : 30);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 16, 0);
        line->setSpacing(16);
        auto *time = new QLabel(QStringLiteral("14:02:11"), row);
        time->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        line->addWidget(time);
        auto *title = new QLabel(turn ? QStringLiteral("#1") : QStringLiteral("Read"), row);
        QFont bold = title->font();
        bold.setWeight(QFont::DemiBold);
        title->setFont(bold);
        title->setFixedWidth(76);
        line->addWidget(title);
        auto *summary = new QLabel(TimelineSkeleton::tr("A one-line summary of what this event did"), row);
        // A placeholder gives way: its whole length as the minimum held the timeline, and with
        // it a session window at its minimum size, wider than the window.
        summary->setMinimumWidth(1);
        line->addWidget(summary);
        line->addStretch(1);
        line->addWidget(new QLabel(QStringLiteral("1.2s"), row));
        rows->addWidget(row);
    }
    rows->addStretch(1);
    auto *clip = new SkeletonClip(rowsHost, m_card);
    m_card->layout()->addWidget(clip);
    clip->show();
}

void TimelineSkeleton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
    painter.setBrush(Palette::color(Palette::cardBackground, palette()));
    painter.drawRoundedRect(card, 14, 14);
}

#include "moc_TimelineSkeleton.cpp"
