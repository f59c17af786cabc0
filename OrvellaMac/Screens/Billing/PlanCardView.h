#pragma once

#include "Stores/Billing/PlanCatalogue.h"

#include <QWidget>

// A price with what it is for, read as one element: "$8" "per month".
class PriceLabel : public QWidget
{
    Q_OBJECT

public:
    PriceLabel(const QString &amount, const QString &interval, QWidget *parent = nullptr);
};

// One plan card: title, tagline, price, the plan's feature lines and an optional action at the
// bottom, on the card surface. The recommended card carries a capsule and an indigo outline;
// the muted one is drawn faded.
class PlanCardView : public QWidget
{
    Q_OBJECT

public:
    enum class Style { standard, recommended, muted };

    PlanCardView(StripePlan plan, Style style, QWidget *price, QWidget *action, QWidget *parent = nullptr);

    StripePlan plan() const { return m_plan; }
    Style style() const { return m_style; }
    // The titles of the feature lines, in order.
    QStringList featureTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    StripePlan m_plan;
    Style m_style;
};
