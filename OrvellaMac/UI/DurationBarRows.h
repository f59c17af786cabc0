#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// One labelled bar: its share of the largest value and the value's text.
struct DurationBarItem
{
    QString id;
    QString label;
    QString valueText;
    double fraction = 0;
    std::optional<QString> help;
};

// Labelled horizontal share bars with a value text on the right, one row per item.
class DurationBarRows : public QWidget
{
    Q_OBJECT

public:
    DurationBarRows(const std::vector<DurationBarItem> &items, int labelWidth, int barHeight, const QColor &color,
                    QWidget *parent = nullptr);
};
