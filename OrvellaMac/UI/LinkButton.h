#pragma once

#include <QPushButton>

// A button drawn as a link: flat, a pointing hand, its title in the accent link colour of the
// appearance it is shown in, also after a switch between light and dark. It opens nothing by
// itself; the owner connects `clicked`.
class LinkButton : public QPushButton
{
    Q_OBJECT

public:
    explicit LinkButton(const QString &title, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyLinkColour();
};
