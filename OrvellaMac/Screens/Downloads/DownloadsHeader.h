#pragma once

#include "UI/CardSurface.h"

// The card above the exports table: what the exports are and how long their links work.
class DownloadsHeader : public CardSurface
{
    Q_OBJECT

public:
    explicit DownloadsHeader(const QString &webSiteHost, QWidget *parent = nullptr);
};
