#pragma once

#include <QPushButton>

// A button whose action destroys something ("Delete Account…"): its title in the danger colour
// of the current appearance, faded like any disabled title while it is disabled, so it never
// reads as available when it is not. The soft form ("Sign Out…") also lays a faint wash of that
// colour over the button's face. Re-tinted when the appearance changes.
class DestructiveButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Emphasis { plain, soft };

    explicit DestructiveButton(const QString &title, QWidget *parent = nullptr);
    DestructiveButton(const QString &title, Emphasis emphasis, QWidget *parent = nullptr);

    Emphasis emphasis() const { return m_emphasis; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void tint();

    Emphasis m_emphasis = Emphasis::plain;
};
