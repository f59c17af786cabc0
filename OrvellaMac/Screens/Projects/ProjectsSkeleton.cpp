#include "ProjectsSkeleton.h"

#include "UI/Labels.h"
#include "UI/SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *skeletonRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 6, 16, 6);
    line->setSpacing(16);
    auto *symbol = new QLabel(row);
    const int size = row->fontMetrics().height();
    symbol->setPixmap(SymbolIcon::pixmap(QStringLiteral("folder.fill"), size, row->palette().color(QPalette::Text),
                                         row->devicePixelRatioF()));
    line->addWidget(symbol);
    QLabel *name = Labels::plain(ProjectsSkeleton::tr("project-name"), row);
    name->setFixedWidth(160);
    line->addWidget(name);
    line->addWidget(Labels::plain(QStringLiteral("~/code/project-name"), row));
    line->addStretch(1);
    line->addWidget(Labels::plain(QStringLiteral("42"), row));
    line->addWidget(Labels::plain(QStringLiteral("Oct 11, 14:02"), row));
    return row;
}

} // namespace

ProjectsSkeleton::ProjectsSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("projectsSkeleton"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < 14; ++i) {
        rows->addWidget(skeletonRow(this));
        auto *divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        rows->addWidget(divider);
    }
    rows->addStretch(1);
}

#include "moc_ProjectsSkeleton.cpp"
