#include "SessionSummaryContext.h"

#include "SessionSummaryText.h"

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

} // namespace SummaryLabels
