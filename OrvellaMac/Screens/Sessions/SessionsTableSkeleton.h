#pragma once

#include <QWidget>

// The placeholder rows of a sessions table while its first page loads.
class SessionsTableSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit SessionsTableSkeleton(QWidget *parent = nullptr);
};
