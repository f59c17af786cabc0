/*
 * Builds the loading placeholder of a public profile out of ordinary labels and a dot pixmap with
 * fixed placeholder texts. Its shape follows the real content, depending on the layout. The sheet
 * gets a header row. Both layouts get a statistics tile with as many entries as statisticCount
 * gives, and two three-line sections.
 */
#include "PublicProfileSkeleton.h"

#include "UI/CardSurface.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *header(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // From here on, everything is parented to the fixed-height box, not to the caller's widget.
    parent = box;
    auto *row = Layouts::row(box, 16);
    auto *avatar = new QLabel(parent);
    // The 72-point dot matches the 72-point avatar that the sheet's real header uses.
    avatar->setPixmap(SymbolIcon::dot(parent->palette().color(QPalette::PlaceholderText), 72));
    avatar->setFixedSize(72, 72);
    row->addWidget(avatar, 0, Qt::AlignVCenter);
    auto *names = new QVBoxLayout;
    names->setSpacing(4);
    // Centred at their own height: the redaction covers a label's text from its top edge.
    names->addStretch();
    names->addWidget(Labels::sized(Labels::plain(PublicProfileSkeleton::tr("Placeholder Name"), parent), 22, true));
    names->addWidget(Labels::plain(QStringLiteral("@placeholder"), parent));
    names->addStretch();
    row->addLayout(names);
    row->addStretch();
    return box;
}

QWidget *statistics(int count, QWidget *parent)
{
    auto *tile = new CardSurface(14, parent);
    tile->setObjectName(QStringLiteral("profileSkeletonStatistics"));
    tile->setFill(Palette::subtleBackground);
    tile->setBorder(std::nullopt);
    auto *row = Layouts::row(tile, 24, QMargins(16, 16, 16, 16));
    for (int index = 0; index < count; ++index) {
        auto *statistic = new QVBoxLayout;
        statistic->setSpacing(3);
        // These are fixed, untranslated texts that only give the redacted shapes their size.
        statistic->addWidget(Labels::sized(Labels::plain(QStringLiteral("12,345"), tile), 20, true));
        QLabel *caption = Labels::plain(QStringLiteral("Placeholder"), tile);
        caption->setObjectName(QStringLiteral("profileSkeletonStatistic"));
        statistic->addWidget(caption);
        row->addLayout(statistic);
    }
    row->addStretch();
    return tile;
}

QLayout *section(QWidget *parent)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(Labels::sized(Labels::plain(PublicProfileSkeleton::tr("Section title"), parent), 0, true));
    column->addWidget(Labels::plain(PublicProfileSkeleton::tr("Placeholder value for a profile still loading"), parent));
    column->addWidget(Labels::plain(PublicProfileSkeleton::tr("Placeholder value"), parent));
    return column;
}

} // namespace

int PublicProfileSkeleton::statisticCount(PublicProfileView::Layout layout)
{
    // This must agree with PublicProfileContent, which passes 4 columns to the stat strip in the
    // sheet and 2 elsewhere.
    return layout == PublicProfileView::Layout::sheet ? 4 : 2;
}

PublicProfileSkeleton::PublicProfileSkeleton(PublicProfileView::Layout layout, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("publicProfileSkeleton"));
    auto *column = Layouts::column(this, 20);
    // Only the sheet shows a header, matching the loaded content.
    if (layout == PublicProfileView::Layout::sheet)
        column->addWidget(header(this));
    column->addWidget(statistics(statisticCount(layout), this));
    column->addLayout(section(this));
    column->addLayout(section(this));
    column->addStretch();
}

#include "moc_PublicProfileSkeleton.cpp"
