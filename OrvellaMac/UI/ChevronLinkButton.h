#pragma once

#include <QPushButton>

// A link-styled text button with a trailing chevron ("Show All Sessions ›").
class ChevronLinkButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ChevronLinkButton(const QString &title, QWidget *parent = nullptr);
};
