#pragma once

#include "UI/CardSurface.h"

// The card above the dotfiles outline: what is synced, that the feature is in beta, and the
// push command to copy.
class DotfilesHeader : public CardSurface
{
    Q_OBJECT

public:
    explicit DotfilesHeader(QWidget *parent = nullptr);
};
