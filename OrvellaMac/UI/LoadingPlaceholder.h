#pragma once

#include <QWidget>

// The generic loading skeleton: three placeholder cards. It is drawn redacted by LoadStateView.
class LoadingPlaceholder : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingPlaceholder(QWidget *parent = nullptr);
};
