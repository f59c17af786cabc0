#pragma once

#include "Stores/Timeline/TimelineCategory.h"
#include "Stores/Timeline/TimelineFilter.h"

#include <QAbstractButton>
#include <QLocale>
#include <QWidget>

#include <array>

// One on/off chip drawn as a capsule: tinted fill and text while on, an outline and the
// secondary colour while off.
class TintedChip : public QAbstractButton
{
    Q_OBJECT

public:
    TintedChip(TimelineCategory category, QWidget *parent = nullptr);

    TimelineCategory category() const { return m_category; }
    void setTexts(const QString &title, const QString &count);
    QString title() const { return m_title; }
    QString countText() const { return m_count; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    TimelineCategory m_category;
    QString m_title;
    QString m_count;
};

// The five category chips of the timeline's header, in the categories' order, each with its
// title and its count in the loaded timeline (always shown, 0 included), wrapping onto further
// rows where the width runs out. A click flips only its own category and asks for the whole new
// set; the chip follows the answer (setEnabledCategories).
class TimelineCategoryChips : public QWidget
{
    Q_OBJECT

public:
    // Counts are grouped in `countLocale` (the user's locale unless a test sets one).
    explicit TimelineCategoryChips(QLocale countLocale = QLocale::system(), QWidget *parent = nullptr);

    void setCounts(const TimelineFilter::CategoryCounts &counts);
    void setEnabledCategories(TimelineCategorySet enabled);
    TintedChip *chip(TimelineCategory category) const { return m_chips[std::size_t(category)]; }

Q_SIGNALS:
    void enabledCategoriesRequested(TimelineCategorySet categories);

private:
    void refresh();

    QLocale m_countLocale;
    TimelineFilter::CategoryCounts m_counts;
    TimelineCategorySet m_enabled;
    std::array<TintedChip *, 5> m_chips{};
};

// "Prompts", "Tools", "API", "Errors", "System".
QString timelineCategoryTitle(TimelineCategory category);
