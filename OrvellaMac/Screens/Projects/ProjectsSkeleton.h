#pragma once

#include "UI/TableSkeleton.h"

// The projects table's loading placeholder: rows in the shape of a project row, drawn redacted
// by the load-state view that owns it.
class ProjectsSkeleton : public TableSkeleton
{
    Q_OBJECT

public:
    explicit ProjectsSkeleton(QWidget *parent = nullptr);
};
