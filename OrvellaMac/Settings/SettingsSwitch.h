#pragma once

#include <QAbstractButton>

// The on/off switch of settings forms: a checkable button drawn as a sliding knob in a track,
// tinted with the highlight colour while on. Its accessible name is the row's label.
class SettingsSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SettingsSwitch(const QString &accessibleName = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
