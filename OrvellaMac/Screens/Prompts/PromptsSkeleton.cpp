/*
 * Builds a static loading placeholder shaped like the prompts screen. A session column, capped at
 * 380 pixels and pinned to the top left, holds a totals line and seven sample session entries.
 * Beside it, a stretching reading column holds a title and four message-bubble cards. All text is
 * translated sample copy, and nothing reads real data.
 */
#include "PromptsSkeleton.h"

#include "UI/CardSurface.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *sessionColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("promptsSkeletonSessions"));
    column->setMaximumWidth(380);
    auto *layout = Layouts::column(column, 14, QMargins(16, 16, 16, 16));
    layout->addWidget(Labels::weighted(Labels::plain(PromptsSkeleton::tr("Sessions 120 · Prompts 840"), column), QFont::Bold));
    // Each of the seven entries is a bold title, a context line at 0.85 scale and a preview at
    // 0.95, mirroring a real session row.
    for (int i = 0; i < 7; ++i) {
        auto *entry = new QVBoxLayout;
        entry->setSpacing(4);
        entry->addWidget(Labels::weighted(Labels::plain(PromptsSkeleton::tr("A session title goes here"), column), QFont::Bold));
        entry->addWidget(Labels::scaled(Labels::plain(PromptsSkeleton::tr("project · machine"), column), 0.85));
        entry->addWidget(Labels::scaled(
            Labels::plain(PromptsSkeleton::tr("The first prompt of the session, previewed over two lines of text."), column), 0.95));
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
    layout->addWidget(Labels::scaled(Labels::plain(PromptsSkeleton::tr("A session title goes here"), column), 1.3));
    for (int i = 0; i < 4; ++i) {
        auto *bubble = new CardSurface(14, column);
        auto *inside = Layouts::column(bubble, -1, QMargins(12, 12, 12, 12));
        inside->addWidget(Labels::wrapping(
            Labels::plain(PromptsSkeleton::tr("A prompt sent to the coding agent, shown as a message bubble in the thread."), bubble)));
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
    // Stretch 0 with top-left alignment keeps the session column at its own width, while the
    // reading column, with stretch 1, takes the rest.
    row->addWidget(sessionColumn(), 0, Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(readingColumn(), 1);
}

#include "moc_PromptsSkeleton.cpp"
