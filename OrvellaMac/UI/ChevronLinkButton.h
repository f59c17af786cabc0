#pragma once

#include <QPushButton>

// A link-styled text button with a trailing chevron ("Show All Sessions ›").
class ChevronLinkButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ChevronLinkButton(const QString &title, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Text and chevron in the link colour of `base`.
    void applyLinkColour(QPalette base);
};
