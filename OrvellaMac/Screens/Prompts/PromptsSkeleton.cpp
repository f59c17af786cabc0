#include "PromptsSkeleton.h"

#include "UI/CardSurface.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *skeletonLine(const QString &text, qreal scale, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QWidget *sessionColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("promptsSkeletonSessions"));
    column->setMaximumWidth(380);
    auto *layout = Layouts::column(column, 14, QMargins(16, 16, 16, 16));
    layout->addWidget(skeletonLine(PromptsSkeleton::tr("Sessions 120 · Prompts 840"), 1.0, true, column));
    for (int i = 0; i < 7; ++i) {
        auto *entry = new QVBoxLayout;
        entry->setSpacing(4);
        entry->addWidget(skeletonLine(PromptsSkeleton::tr("A session title goes here"), 1.0, true, column));
        entry->addWidget(skeletonLine(PromptsSkeleton::tr("project · machine"), 0.85, false, column));
        entry->addWidget(skeletonLine(PromptsSkeleton::tr("The first prompt of the session, previewed over two lines of text."),
                              0.95, false, column));
        layout->addLayout(entry);
    }
    layout->addStretch(1);
    return column;
}

QWidget *readingColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("promptsSkeletonReading"));
    auto *layout = Layouts::column(column, 12, QMargins(20, 20, 20, 20));
    layout->addWidget(skeletonLine(PromptsSkeleton::tr("A session title goes here"), 1.3, false, column));
    for (int i = 0; i < 4; ++i) {
        auto *bubble = new CardSurface(14, column);
        auto *inside = Layouts::column(bubble, -1, QMargins(12, 12, 12, 12));
        auto *text = skeletonLine(PromptsSkeleton::tr("A prompt sent to the coding agent, shown as a message bubble in the thread."),
                          1.0, false, bubble);
        text->setWordWrap(true);
        inside->addWidget(text);
        layout->addWidget(bubble);
    }
    layout->addStretch(1);
    return column;
}

} // namespace

PromptsSkeleton::PromptsSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("promptsSkeleton"));
    auto *row = Layouts::row(this, 12, QMargins(20, 12, 20, 16));
    row->addWidget(sessionColumn(), 0, Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(readingColumn(), 1);
}

#include "moc_PromptsSkeleton.cpp"
