#pragma once

#include <QScrollArea>

class QVBoxLayout;

// The scrolling page of dashboards: a centred column at most `maxWidth` wide (padding
// included) whose sections are stacked 16 points apart.
class DashboardScroll : public QScrollArea
{
    Q_OBJECT

public:
    explicit DashboardScroll(int maxWidth = 1120, QWidget *parent = nullptr);

    void addSection(QWidget *section);
    QWidget *column() const { return m_column; }

private:
    QWidget *m_column;
    QVBoxLayout *m_sections;
};
