/*
 * Answers heightForWidth from a cache of width and height pairs that is emptied when the text or
 * font differs from what was measured. Repeat questions at a known width skip QLabel's layout.
 */
#include "MeasuredLabel.h"

#include <algorithm>

MeasuredLabel::MeasuredLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

int MeasuredLabel::heightForWidth(int width) const
{
    if (text() != m_measuredText || font() != m_measuredFont) {
        m_heights.clear();
        m_measuredText = text();
        m_measuredFont = font();
    }
    const auto known = std::find_if(m_heights.begin(), m_heights.end(),
                                    [width](const std::pair<int, int> &entry) { return entry.first == width; });
    if (known != m_heights.end())
        return known->second;
    const int height = QLabel::heightForWidth(width);
    // When the cache is full, the oldest pair is dropped, so the cache holds the four most recent
    // distinct widths.
    if (m_heights.size() == kKept)
        m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, height);
    return height;
}

#include "moc_MeasuredLabel.cpp"
