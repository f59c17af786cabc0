#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// A tinted banner row: an icon (the symbol, or a dot without one), a title, an optional
// message and a trailing accessory, on a rounded background of the tint at low opacity.
class SettingsBanner : public QWidget
{
    Q_OBJECT

public:
    SettingsBanner(const QColor &tint, const std::optional<QString> &systemImage, const QString &title,
                   const std::optional<QString> &message, QWidget *accessory = nullptr, QWidget *parent = nullptr);

    QLabel *iconLabel() const { return m_icon; }
    QLabel *titleLabel() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tint;
    QLabel *m_icon;
    QLabel *m_title;
};
