#pragma once

#include "CardSurface.h"
#include "UI/AgentBrand.h"

#include <optional>
#include <variant>
#include <vector>

// The icon of a stat tile: a tinted dot for a symbol, or an agent's mark.
using StatTileIcon = std::variant<QString, AgentBrand>;

// A free-standing card for one figure: label with an optional icon, the value, an optional trend
// and sparkline, an optional footnote; clickable as a whole (emitting `clicked`) when its content
// says so.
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
        bool clickable = false;
    };

    explicit StatTile(Content content, QWidget *parent = nullptr);

    bool showsTrendRow() const { return m_showsTrendRow; }

Q_SIGNALS:
    // A left click released on a clickable tile.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_clickable;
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
