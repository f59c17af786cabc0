/*
 * Backs the summary context's link opening and the cards' font and link styling. A web link passes
 * a scheme check before it reaches the opener, and each font is sized from the application font in
 * proportion to a 13-point body.
 */
#include "SessionSummaryContext.h"

#include "SessionSummaryText.h"

#include <QUrl>

#include <QFontDatabase>

bool SessionSummaryContext::openWebLink(const QUrl &url) const
{
    // A missing opener and a non-web link both return false without opening anything.
    if (!opener || !SessionSummaryText::isWebLink(url))
        return false;
    return opener->openUrl(url);
}

namespace SummaryFonts {

QFont scaled(const QFont &base, double points, QFont::Weight weight)
{
    QFont font = base;
    // A font set in pixels reports a point size of -1, so 10 points is used as the base instead.
    // For example, a 13-point base with points 12 gives 12 points, and a 10-point base gives about
    // 9.23.
    const double size = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
    font.setPointSizeF(size * points / 13.0);
    font.setWeight(weight);
    return font;
}

QFont monospaced(const QFont &base, double points)
{
    // Only the family comes from the system fixed font; its size follows the base font in the same
    // way as scaled().
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const double size = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
    font.setPointSizeF(size * points / 13.0);
    return font;
}

} // namespace SummaryFonts

namespace SummaryLinks {

QColor color()
{
    return QColor(0x3B82F6);
}

void styleAsLink(QWidget *button)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; color: %1; }").arg(color().name()));
}

} // namespace SummaryLinks
