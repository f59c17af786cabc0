#pragma once

#include <QWidget>

// The prompts screen's loading placeholder: a session column and a reading column in the
// loaded screen's shape, drawn redacted by the load-state view that owns it.
class PromptsSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit PromptsSkeleton(QWidget *parent = nullptr);
};
