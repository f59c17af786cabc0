#pragma once

#include <QWidget>

// The placeholder of the command list while its first page loads: twelve sample rows on a card,
// which the load-state view draws redacted.
class CommandsSkeleton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 12;

    explicit CommandsSkeleton(QWidget *parent = nullptr);
};
