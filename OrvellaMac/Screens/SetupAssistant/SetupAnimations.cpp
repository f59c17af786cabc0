/*
 * Builds the set-up views' spring easing curve and the fade used to present or dismiss a widget.
 * The widget's target state lives in a dynamic property. The fade runs a QPropertyAnimation, kept
 * as a named direct child and reused, on a QGraphicsOpacityEffect. Its finished handler removes
 * the effect and hides a dismissed widget.
 */
#include "SetupAnimations.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

#include <cmath>

namespace {

constexpr char presentedProperty[] = "setupPresented";
constexpr double response = 0.3;

// The step response of a critically damped spring of the given response time.
double spring(double seconds)
{
    // ω = 2π / 0.3, about 20.9 per second.
    const double omega = 2 * M_PI / response;
    return 1 - (1 + omega * seconds) * std::exp(-omega * seconds);
}

qreal springProgress(qreal progress)
{
    const double end = SetupAnimations::springMilliseconds / 1000.0;
    // Divides by the end value so that progress 1 lands exactly on 1, since spring(0.35) is about
    // 0.995. Halfway through, progress 0.5 maps to about 0.885.
    return spring(progress * end) / spring(end);
}

} // namespace

namespace SetupAnimations {

QEasingCurve springEasing()
{
    QEasingCurve curve;
    curve.setCustomType(springProgress);
    return curve;
}

bool isPresented(const QWidget *widget)
{
    const QVariant presented = widget->property(presentedProperty);
    // A widget never passed to setPresented has no property and counts as presented whenever it
    // isn't hidden.
    return presented.isValid() ? presented.toBool() : !widget->isHidden();
}

void setPresented(QWidget *widget, bool presented)
{
    // Settled in that state, or fading towards it.
    if (isPresented(widget) == presented && (widget->isHidden() != presented || widget->graphicsEffect()))
        return;
    widget->setProperty(presentedProperty, presented);
    auto *animation = widget->findChild<QPropertyAnimation *>(QStringLiteral("presenceAnimation"), Qt::FindDirectChildrenOnly);
    const QWidget *parent = widget->parentWidget();
    // On screen means the window is visible and so is the parent, if there is one. Otherwise the
    // new state applies at once, with no effect left behind.
    const bool onScreen = widget->window()->isVisible() && (!parent || parent->isVisible());
    if (!onScreen) {
        if (animation)
            animation->stop();
        widget->setGraphicsEffect(nullptr);
        widget->setVisible(presented);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        // A new effect starts from the opposite end: transparent for a fade-in, opaque for a
        // fade-out.
        effect->setOpacity(presented ? 0 : 1);
        widget->setGraphicsEffect(effect);
    }
    if (!animation) {
        animation = new QPropertyAnimation(widget);
        animation->setObjectName(QStringLiteral("presenceAnimation"));
        animation->setPropertyName("opacity");
        animation->setDuration(springMilliseconds);
        animation->setEasingCurve(springEasing());
        QObject::connect(animation, &QPropertyAnimation::finished, widget, [widget] {
            // The effect renders the view through a picture of it: dropped once the fade ends.
            widget->setGraphicsEffect(nullptr);
            if (!isPresented(widget))
                widget->hide();
        });
    }
    animation->stop();
    animation->setTargetObject(effect);
    // Starting from the current opacity lets a reversal mid-fade carry on smoothly.
    animation->setStartValue(effect->opacity());
    animation->setEndValue(presented ? 1.0 : 0.0);
    if (presented)
        widget->show();
    animation->start();
}

} // namespace SetupAnimations
