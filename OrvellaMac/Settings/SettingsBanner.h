#pragma once

#include "UI/MessageWidget.h"

#include <QColor>
#include <QString>

#include <optional>

// The banner row at the top of a Settings pane: the symbol (or a dot without one), a title, an
// optional message and a trailing accessory, inside the pane's outer padding.
class SettingsBanner : public MessageWidget
{
    Q_OBJECT

public:
    SettingsBanner(const QColor &tint, const std::optional<QString> &systemImage, const QString &title,
                   const std::optional<QString> &message, QWidget *accessory = nullptr, QWidget *parent = nullptr);
};
