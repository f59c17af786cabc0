#pragma once

#include <QFont>
#include <QLabel>

#include <utility>
#include <vector>

// A word-wrapped label of the timeline inspector that keeps its heights for the last few widths
// while its text and font stay. A layout pass asks a wrapped label for the height at a width
// several times, and a selectable label lays its whole text out anew for each answer. Its parent
// owns it.
class MeasuredLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MeasuredLabel(const QString &text = QString(), QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

private:
    static constexpr std::size_t kKept = 4;

    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable std::vector<std::pair<int, int>> m_heights; // width, height
};
