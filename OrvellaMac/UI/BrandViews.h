#pragma once

#include "UI/AgentBrand.h"

#include <QWidget>

#include <optional>

// An agent's single-colour mark in a square of the given size.
class AgentBrandMark : public QWidget
{
    Q_OBJECT

public:
    AgentBrandMark(AgentBrand brand, double size, QWidget *parent = nullptr);
    AgentBrand brand() const { return m_brand; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AgentBrand m_brand;
};

// An agent's mark on its tinted rounded tile with a thin border.
class AgentBrandTile : public QWidget
{
    Q_OBJECT

public:
    AgentBrandTile(AgentBrand brand, double size, QWidget *parent = nullptr);
    AgentBrand brand() const { return m_brand; }
    double markSize() const;
    double cornerRadius() const { return width() * 0.2237; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AgentBrand m_brand;
};

// What a symbol tile shows: a symbol in a colour on a filled rounded square.
struct SymbolTileSpec
{
    QString systemImage;
    double size = 24;
    DualColor foreground;
    DualColor background;
    std::optional<QString> label;
};

class SymbolTile : public QWidget
{
    Q_OBJECT

public:
    explicit SymbolTile(SymbolTileSpec spec, QWidget *parent = nullptr);
    const SymbolTileSpec &spec() const { return m_spec; }
    // Another symbol and tint on the same tile (an inspector handed the next item).
    void setSpec(SymbolTileSpec spec);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SymbolTileSpec m_spec;
};

// An agent's brand tile when the agent is known, else the given fallback tile, else a
// terminal symbol on a neutral tile.
namespace AgentGlyph {
QWidget *create(std::optional<AgentBrand> brand, double size, std::optional<SymbolTileSpec> fallback,
                QWidget *parent = nullptr);
}

// A model's brand tile, or its family symbol on a tile tinted with the family colour.
namespace AiModelTile {
QWidget *create(const QString &name, double size, QWidget *parent = nullptr);
}
