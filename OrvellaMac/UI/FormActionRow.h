#pragma once

#include <QWidget>

#include <optional>

// A settings row: a title with an optional description below it, and a trailing control.
class FormActionRow : public QWidget
{
    Q_OBJECT

public:
    FormActionRow(const QString &title, const std::optional<QString> &description, QWidget *accessory,
                  QWidget *parent = nullptr);
};
