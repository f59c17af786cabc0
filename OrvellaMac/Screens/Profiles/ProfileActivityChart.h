#pragma once

#include "Stores/Profiles/PublicProfile.h"

#include <QWidget>

#include <optional>
#include <vector>

// The bar chart of a profile's commands per day: the busiest day (or the day under the
// pointer) at full strength, the others faded; the count only above the hovered bar; the
// abbreviated weekday under each bar.
class ProfileActivityChart : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileActivityChart(std::vector<ProfileDailyCount> days, QWidget *parent = nullptr);

    const std::vector<ProfileDailyCount> &days() const { return m_days; }
    std::optional<QDate> hoveredDate() const { return m_hovered; }
    void setHoveredDate(std::optional<QDate> date);
    // The hovered day when there is one, else the first day of the highest count.
    std::optional<QDate> highlightedDate() const;
    // "Monday: 312, Tuesday: 288, …".
    QString accessibilityValue() const;
    // Where a day's weekday is written under its bar, and what fits there.
    QRectF axisRect(int index) const;
    QString axisLabel(const QDate &date, double width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF plotRect() const;
    QRectF barRect(int index) const;

    std::vector<ProfileDailyCount> m_days;
    std::optional<QDate> m_hovered;
};
