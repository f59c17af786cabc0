/*
 * Builds the Settings banner on the information message widget: fixed metrics, a tint and a
 * symbol, a title, an optional secondary message and a trailing accessory. Each label it sets up
 * gets an object name.
 */
#include "SettingsBanner.h"

#include "UI/Labels.h"

#include <QLabel>

SettingsBanner::SettingsBanner(const QColor &tint, const std::optional<QString> &systemImage, const QString &title,
                               const std::optional<QString> &message, QWidget *accessory, QWidget *parent)
    : MessageWidget(Type::Information, parent)
{
    Metrics metrics;
    // Inside the pane's outer padding: 20 points at the sides, 16 at the top.
    metrics.inset = QMargins(20, 16, 20, 0);
    // The 14 by 10 padding is inside the rounded box, which itself sits within the inset.
    metrics.padding = QMargins(14, 10, 14, 10);
    metrics.radius = 12;
    metrics.spacing = 10;
    metrics.iconAlignment = Qt::AlignVCenter;
    metrics.actionAlignment = Qt::AlignVCenter;
    setMetrics(metrics);
    setTint(tint);
    setSymbol(systemImage.value_or(QString()));
    iconLabel()->setObjectName(QStringLiteral("bannerIcon"));

    setTitle(title);
    titleLabel()->setObjectName(QStringLiteral("bannerTitle"));
    QFont titleFont = titleLabel()->font();
    // The title is semibold only when a message follows it, so a banner with a title alone reads
    // as plain text.
    titleFont.setWeight(message ? QFont::DemiBold : QFont::Normal);
    titleLabel()->setFont(titleFont);
    // Without a message, setText is never called and the text label keeps no object name.
    if (message) {
        setText(*message);
        textLabel()->setObjectName(QStringLiteral("bannerMessage"));
        Labels::secondary(textLabel());
    }
    if (accessory) {
        // The accessory takes the placeholder text colour as its foreground, the same as other
        // secondary accessories.
        accessory->setForegroundRole(QPalette::PlaceholderText);
        addAction(accessory);
    }
}

#include "moc_SettingsBanner.cpp"
