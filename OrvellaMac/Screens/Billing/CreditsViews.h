#pragma once

#include "UI/MessageWidget.h"
#include "CreditsGaugeModel.h"

#include "UI/VisualColors.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

// A capsule bar of three segments end to end: monthly use, monthly credits left (faded) and
// bonus credits (green), scaled to the total; the rest of the width shows the track.
class CreditsBar : public QWidget
{
    Q_OBJECT

public:
    CreditsBar(double used, double left, double bonus, DualColor tint, int height, QWidget *parent = nullptr);

    // The widths of the three segments in a bar `width` points wide.
    static std::array<double, 3> segmentWidths(double used, double left, double bonus, double width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_used;
    double m_left;
    double m_bonus;
    DualColor m_tint;
    int m_height;
};

// An account's AI credits: the bar with two legend rows, the status line and the next reset
// (full), or the bar with one line of use and bonus (compact).
class CreditsGauge : public QWidget
{
    Q_OBJECT

public:
    enum class Style { full, compact };

    CreditsGauge(const CreditBalance &balance, double fallbackQuota, std::optional<QDateTime> nextReset, Style style,
                 QWidget *parent = nullptr);

    const CreditsGaugeModel &model() const { return m_model; }

private:
    void buildFull(const std::optional<QDateTime> &nextReset);
    void buildCompact();
    QWidget *legendRow(const DualColor &dot, const QString &title, const QString &value, const QString &name);

    CreditsGaugeModel m_model;
};

// The callout that announces bonus credits that just arrived, with a button that dismisses it.
class CreditsAddedBanner : public MessageWidget
{
    Q_OBJECT

public:
    explicit CreditsAddedBanner(double credits, QWidget *parent = nullptr);

Q_SIGNALS:
    void dismissRequested();
};

// Keeps a scrolling form to a centred column at most `maxWidth` wide.
namespace ReadableFormWidth {
// The margin on each side for a container `width` wide: never below 0.
double margin(double width, double maxWidth);
// Follows the viewport's width and sets the content's side margins.
void apply(QScrollArea *scroll, double maxWidth);
} // namespace ReadableFormWidth
