#pragma once

#include "CardSurface.h"
#include "UI/AgentBrand.h"

#include <functional>
#include <optional>
#include <variant>
#include <vector>

// The icon of a stat tile: a tinted dot for a symbol, or an agent's mark.
using StatTileIcon = std::variant<QString, AgentBrand>;

// A free-standing card for one figure: label with an optional icon, the value, an optional trend
// and sparkline, an optional footnote; clickable as a whole when it has an action.
class StatTile : public CardSurface
{
    Q_OBJECT

public:
    struct Content
    {
        QString label;
        QString value;
        std::optional<StatTileIcon> icon;
        QColor tint;
        std::optional<double> trend;
        std::optional<QString> footnote;
        std::vector<double> sparkline;
        std::function<void()> action;
    };

    explicit StatTile(Content content, QWidget *parent = nullptr);

    bool showsTrendRow() const { return m_showsTrendRow; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_action;
    bool m_showsTrendRow;
};

// Tiles in as many equal columns as the minimum width allows.
class StatTileGrid : public QWidget
{
    Q_OBJECT

public:
    StatTileGrid(double minimumWidth, double spacing, QWidget *parent = nullptr);
    void addTile(QWidget *tile);
};
