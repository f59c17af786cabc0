#include "SessionsTableSkeleton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SessionsTableSkeleton::SessionsTableSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sessionsTableSkeleton"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < 14; ++i) {
        auto *row = new QWidget(this);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 6, 16, 6);
        line->setSpacing(16);
        auto *dot = new QLabel(QStringLiteral("●"), row);
        dot->setFixedSize(14, 14);
        line->addWidget(dot);
        line->addWidget(new QLabel(tr("A coding agent session title"), row));
        line->addStretch(1);
        for (const char *text : {"Oct 11, 14:02", "12m", "1.2M", "$1.20"})
            line->addWidget(new QLabel(QString::fromLatin1(text), row));
        rows->addWidget(row);
        auto *divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        rows->addWidget(divider);
    }
    rows->addStretch(1);
}

#include "moc_SessionsTableSkeleton.cpp"
