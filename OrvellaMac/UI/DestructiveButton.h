#pragma once

#include <QPushButton>

// A button whose action destroys something ("Delete Account…"): its title in the danger colour
// of the current appearance, faded like any disabled title while it is disabled, so it never
// reads as available when it is not. Re-tinted when the appearance changes.
class DestructiveButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DestructiveButton(const QString &title, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void tint();
};
