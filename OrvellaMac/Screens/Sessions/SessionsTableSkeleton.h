#pragma once

#include "UI/TableSkeleton.h"

// The placeholder rows of a sessions table while its first page loads.
class SessionsTableSkeleton : public TableSkeleton
{
    Q_OBJECT

public:
    explicit SessionsTableSkeleton(QWidget *parent = nullptr);
};
