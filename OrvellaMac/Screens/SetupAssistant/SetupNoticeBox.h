#pragma once

#include "UI/Palette.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The tinted box of the set-up assistant's notices: a symbol in the tint at the leading edge,
// the caller's lines beside it (they wrap, and the box grows with them) and an optional
// accessory at the trailing edge, on a rounded rectangle of the tint at low opacity.
class SetupNoticeBox : public QWidget
{
    Q_OBJECT

public:
    explicit SetupNoticeBox(QWidget *parent = nullptr);

    void setSymbol(const QString &symbol, const AdaptiveColor &tint);
    QString symbol() const { return m_symbol; }
    QVBoxLayout *lines() const { return m_lines; }
    void setAccessory(QWidget *accessory);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateIcon();

    QString m_symbol;
    AdaptiveColor m_tint = Palette::accentBlue;
    QLabel *m_icon;
    QVBoxLayout *m_lines;
};
