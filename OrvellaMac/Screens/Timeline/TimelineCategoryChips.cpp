/*
 * Builds the timeline header's row of category chips and draws each one as a capsule. TintedChip
 * keeps a title and a count text, sizes itself by them in the bold weight, and paints its fill,
 * outline and text from its checked state. TimelineCategoryChips owns one chip per category in a
 * flow layout. setCounts and setEnabledCategories store their input and call refresh, which
 * rewrites every chip's check and texts. A click never changes the enabled set itself: it emits
 * the requested set and puts the chip back until setEnabledCategories brings the answer.
 */
#include "TimelineCategoryChips.h"

#include "TimelineTone.h"

#include "Core/Formatters.h"
#include "UI/BandedPainting.h"
#include "UI/FlowLayout.h"
#include "UI/Palette.h"
#include "UI/VisualColors.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int chipHeight = 26;
constexpr int chipPadding = 11;
constexpr int labelSpacing = 6;
constexpr int chipSpacing = 6;

} // namespace

QString timelineCategoryTitle(TimelineCategory category)
{
    switch (category) {
    case TimelineCategory::Prompts: return QCoreApplication::translate("Timeline", "Prompts");
    case TimelineCategory::Tools: return QCoreApplication::translate("Timeline", "Tools");
    case TimelineCategory::Api: return QCoreApplication::translate("Timeline", "API");
    case TimelineCategory::Errors: return QCoreApplication::translate("Timeline", "Errors");
    case TimelineCategory::System: return QCoreApplication::translate("Timeline", "System");
    }
    // Reached only for a value outside the enum's cases; the title is then empty.
    return {};
}

TintedChip::TintedChip(TimelineCategory category, QWidget *parent) : QAbstractButton(parent), m_category(category)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("chip-") + rawValue(category));
}

void TintedChip::setTexts(const QString &title, const QString &count)
{
    m_title = title;
    m_count = count;
    // The combined text also serves as the accessible name, so a screen reader hears both title
    // and count.
    setText(title + QLatin1Char(' ') + count);
    setAccessibleName(text());
    // The size hint depends on both texts, so the layout must be told that the width may have
    // changed.
    updateGeometry();
    update();
}

QFont TintedChip::labelFont() const
{
    QFont f = font();
    f.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
    return f;
}

QSize TintedChip::sizeHint() const
{
    // The width is always measured in DemiBold, so checking a chip never changes its width. With a
    // title 40 px and a count 8 px wide, the hint is 11*2+40+6+8+2 = 78 by 26.
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(bold);
    return {chipPadding * 2 + metrics.horizontalAdvance(m_title) + labelSpacing + metrics.horizontalAdvance(m_count) + 2,
            chipHeight};
}

void TintedChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset keeps the 1 px outline's stroke inside the widget instead of cut at its
    // edges.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A radius of half the height makes both ends full semicircles.
    const qreal radius = capsule.height() / 2;
    const QColor tint = timelineCategoryColor(m_category, palette());
    if (isChecked()) {
        QColor fill = tint;
        fill.setAlphaF(0.14f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
    } else {
        painter.setPen(QPen(Palette::color(Palette::controlBorder, palette()), 1));
        painter.setBrush(Qt::NoBrush);
    }
    BandedPainting::paint(painter, rect(), Qt::Vertical, [&] { painter.drawRoundedRect(capsule, radius, radius); },
                          BandedPainting::Content::Shape);

    // The label is drawn bold only while checked, but it still fits because sizeHint reserved the
    // bold width.
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    const QColor textColor = isChecked() ? tint : VisualColors::secondary().resolved(palette());
    painter.setPen(textColor);
    const int titleWidth = metrics.horizontalAdvance(m_title);
    const QRect titleBox(chipPadding, 0, titleWidth, height());
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    // The count is drawn dimmer than the title, in the same colour.
    painter.setOpacity(0.8);
    // The count starts one pixel past the title box's right edge, plus the label spacing; its box
    // runs past the widget but is clipped to it.
    painter.drawText(QRect(titleBox.right() + 1 + labelSpacing, 0, width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_count);
}

TimelineCategoryChips::TimelineCategoryChips(QLocale countLocale, QWidget *parent)
    : QWidget(parent), m_countLocale(std::move(countLocale))
{
    setObjectName(QStringLiteral("timelineCategoryChips"));
    // The row wraps where the header is too narrow for it: a chip is never cut or squeezed, and
    // a chip whose count or weight changes takes its new width at once.
    auto *row = new FlowLayout(chipSpacing, chipSpacing, this);
    for (TimelineCategory category : allTimelineCategories) {
        auto *chip = new TintedChip(category, this);
        m_chips[std::size_t(category)] = chip;
        row->addWidget(chip);
        connect(chip, &QAbstractButton::clicked, this, [this, category](bool on) {
            // The next set is built from the set last applied, not from the chip's own state, so a
            // click flips only this one category.
            TimelineCategorySet next = m_enabled;
            if (on)
                next.insert(category);
            else
                next.remove(category);
            // Clicking has already toggled the chip, so it is reset to the applied state; only
            // setEnabledCategories shows the change.
            m_chips[std::size_t(category)]->setChecked(m_enabled.contains(category)); // the store's answer decides
            Q_EMIT enabledCategoriesRequested(next);
        });
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    refresh();
}

void TimelineCategoryChips::setCounts(const TimelineFilter::CategoryCounts &counts)
{
    m_counts = counts;
    refresh();
}

void TimelineCategoryChips::setEnabledCategories(TimelineCategorySet enabled)
{
    m_enabled = enabled;
    refresh();
}

void TimelineCategoryChips::refresh()
{
    for (TimelineCategory category : allTimelineCategories) {
        const auto found = m_counts.find(category);
        // A category with no entry in the counts shows 0 instead of being hidden.
        const qint64 count = found == m_counts.end() ? 0 : found->second;
        TintedChip *c = chip(category);
        // Every chip's check and texts are rewritten on each call, so the chips always match the
        // stored counts and set.
        c->setChecked(m_enabled.contains(category));
        c->setTexts(timelineCategoryTitle(category), formatGroupedInteger(count, m_countLocale));
    }
}

#include "moc_TimelineCategoryChips.cpp"
