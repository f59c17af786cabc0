#pragma once

#include "Stores/CodingAgent/CodingAgentStats.h"
#include "Stores/CodingAgent/CodingAgentTotals.h"
#include "UI/CardSurface.h"
#include "UI/VisualColors.h"

#include <QWidget>

class QBoxLayout;
class QLabel;

// A part of the token split with its colour.
struct TokenSegment
{
    QString id;
    QString label;
    double value = 0;
    DualColor color;
};

// The proportional bar of the token split: a segment per positive value, 2 points apart, on a
// capsule-shaped track.
class TokenSplitBar : public QWidget
{
    Q_OBJECT

public:
    explicit TokenSplitBar(QList<TokenSegment> segments, QWidget *parent = nullptr);

    // The drawn widths for a bar of `width`: one per segment whose value is above 0.
    static QList<double> segmentWidths(const QList<TokenSegment> &segments, double width);
    QSize sizeHint() const override { return {240, 10}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TokenSegment> m_segments;
};

// The totals of a range: all tokens and their split with a legend, reasoning, cost with the
// cost per day, lines changed and AI efficiency. Wide: the three tiles in a column beside the
// tokens; narrow: in a row under them.
class CodingAgentTotalsCard : public CardSurface
{
    Q_OBJECT

public:
    explicit CodingAgentTotalsCard(const CodingAgentStats &stats, QWidget *parent = nullptr);

    static QList<TokenSegment> tokenSegments(const CodingAgentStats &stats);
    bool isWide() const { return m_wide; }
    // The width from which the wide layout is shown.
    int wideLayoutWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *tokenSection(const CodingAgentStats &stats);
    QWidget *tile(const QString &title, QWidget *value, const std::optional<QString> &subtitle, const char *name);
    void setWide(bool wide);

    QWidget *m_tokens;
    QWidget *m_tiles;
    QBoxLayout *m_layout;
    QBoxLayout *m_tileLayout;
    QList<QWidget *> m_separators; // [0] between tokens and tiles, then between the tiles
    bool m_wide = true;
};
