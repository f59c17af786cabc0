#include "ChevronLinkButton.h"

#include "SymbolIcon.h"

ChevronLinkButton::ChevronLinkButton(const QString &title, QWidget *parent)
    : QPushButton(title + QStringLiteral(" ") + SymbolIcon::glyph(QStringLiteral("chevron.forward")), parent)
{
    setObjectName(QStringLiteral("chevronLinkButton"));
    setAccessibleName(title);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setForegroundRole(QPalette::Link);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::ButtonText, linkPalette.color(QPalette::Link));
    setPalette(linkPalette);
}
