#include "SessionSummaryContext.h"

#include "SessionSummaryText.h"

#include "UI/Badges.h"
#include "UI/ClampedLabel.h"

#include <QUrl>

#include <QFontDatabase>
#include <QLabel>

bool SessionSummaryContext::openWebLink(const QUrl &url) const
{
    if (!opener || !SessionSummaryText::isWebLink(url))
        return false;
    return opener->openUrl(url);
}

namespace SummaryFonts {

QFont scaled(const QFont &base, double points, QFont::Weight weight)
{
    QFont font = base;
    const double size = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
    font.setPointSizeF(size * points / 13.0);
    font.setWeight(weight);
    return font;
}

QFont monospaced(const QFont &base, double points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const double size = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
    font.setPointSizeF(size * points / 13.0);
    return font;
}

} // namespace SummaryFonts

namespace SummaryLabels {

QLabel *plain(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *secondary(const QString &text, QWidget *parent)
{
    QLabel *label = plain(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QColor linkColor()
{
    return QColor(0x3B82F6);
}

QString anchor(const QUrl &url, const QString &label)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: none\">%3</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), linkColor().name(), label.toHtmlEscaped());
}

void styleAsLink(QWidget *button)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; color: %1; }").arg(linkColor().name()));
}

QLabel *elided(const QString &text, Qt::TextElideMode mode, QWidget *parent)
{
    return new ClampedLabel(text, mode, parent);
}

} // namespace SummaryLabels
