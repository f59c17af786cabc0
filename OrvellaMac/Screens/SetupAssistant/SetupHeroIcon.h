#pragma once

#include "Stores/LocalSetup/SetupPresentation.h"

#include <QVariantAnimation>
#include <QWidget>

// The set-up assistant's hero: the application's mark with a round badge over its bottom
// trailing corner that tells the state of the set-up. A new badge replaces the old one with a
// short cross-fade; each change of "finished" makes the badge's symbol bounce once.
class SetupHeroIcon : public QWidget
{
    Q_OBJECT

public:
    using Badge = SetupPresentation::HeroBadge;

    explicit SetupHeroIcon(QWidget *parent = nullptr);

    Badge badge() const { return m_badge; }
    void setState(Badge badge, bool didFinish);
    static QString badgeName(Badge badge);
    static QString symbolOf(Badge badge);

    QSize sizeHint() const override { return {68, 68}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBadge(QPainter &painter, const QRectF &circle, Badge badge, qreal opacity, qreal symbolScale);

    Badge m_badge = Badge::attention;
    Badge m_previous = Badge::attention;
    bool m_didFinish = false;
    QVariantAnimation m_replace;
    QVariantAnimation m_bounce;
};
