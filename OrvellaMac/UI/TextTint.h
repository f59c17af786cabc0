#pragma once

#include "UI/VisualColors.h"

#include <QObject>

#include <optional>

class QWidget;

// A widget's text colour of its own, resolved again for the appearance whenever the widget's
// palette changes: a child object of the widget it tints, so any label (a kit label, a
// WrappingText, a ClampedLabel) takes a tint without a class of its own. Only the window-text
// colour is set, so the window colour (and with it the appearance) is still inherited.
class TextTint : public QObject
{
    Q_OBJECT

public:
    // Tints `widget` from now on; none gives a tinted widget back the palette it inherits.
    static void apply(QWidget *widget, const std::optional<DualColor> &tint);
    // The tint `apply` gave `widget`, if any.
    static std::optional<DualColor> of(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TextTint(QWidget *widget);
    void refresh();

    QWidget *m_widget;
    std::optional<DualColor> m_tint;
};
