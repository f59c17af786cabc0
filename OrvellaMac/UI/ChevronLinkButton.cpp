#include "ChevronLinkButton.h"

#include "SymbolIcon.h"

ChevronLinkButton::ChevronLinkButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    // The chevron follows the title: the icon side of a right-to-left button.
    setLayoutDirection(Qt::RightToLeft);
    setIconSize(QSize(11, 11));
    setObjectName(QStringLiteral("chevronLinkButton"));
    setAccessibleName(title);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setForegroundRole(QPalette::Link);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::ButtonText, linkPalette.color(QPalette::Link));
    setPalette(linkPalette);
    setIcon(SymbolIcon::icon(QStringLiteral("chevron.forward"), linkPalette.color(QPalette::Link)));
}
