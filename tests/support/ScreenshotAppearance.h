#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QWidget>

// The light or dark appearance for renderings, set application-wide as the desktop switches
// it, so views that pick colours when they are built see it too.
inline QPalette screenshotPalette(bool dark)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (!dark)
        return palette;
    const QColor window(0x0B0E14), base(0x121722), button(0x1C2230), text(0xE6E8EC);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, button);
    for (auto role : {QPalette::Base, QPalette::AlternateBase})
        palette.setColor(role, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(role, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x7B8494));
    palette.setColor(QPalette::Light, QColor(0x2A3140));
    palette.setColor(QPalette::Midlight, QColor(0x232A38));
    palette.setColor(QPalette::Mid, QColor(0x1A1F2A));
    palette.setColor(QPalette::Dark, QColor(0x07090D));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Link, QColor(0x60A5FA));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x5C6473));
    return palette;
}

inline void setScreenshotAppearance(bool dark)
{
    QApplication::setPalette(screenshotPalette(dark));
}

// Whether a rendering holds anything besides its background (the colour of its first pixel),
// sampled every third pixel.
inline bool drawsBesidesBackground(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

// Renderings to be looked at, saved under one folder (kept in a namespace: several tests have
// a saveScreenshot of their own).
namespace Screenshots {

// ORVELLA_SCREENSHOT_DIR, or "screenshots" in the temporary folder.
inline QString directory()
{
    return qEnvironmentVariable("ORVELLA_SCREENSHOT_DIR", QDir::tempPath() + QStringLiteral("/screenshots"));
}

// Saves a rendering as <name>.png in the folder; false when it could not be written.
inline bool save(const QImage &image, const QString &name)
{
    const QString folder = directory();
    return QDir().mkpath(folder) && image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Widgets made or added to a shown layout this turn are shown and laid out first.
inline bool save(QWidget *widget, const QString &name)
{
    QCoreApplication::processEvents();
    return save(widget->grab().toImage(), name);
}

// The rendering in the light appearance as <name>, then in the dark one as <name>-dark; the
// light appearance is in force again afterwards.
inline bool saveLightAndDark(QWidget *widget, const QString &name)
{
    const bool light = save(widget, name);
    setScreenshotAppearance(true);
    const bool dark = save(widget, name + QStringLiteral("-dark"));
    setScreenshotAppearance(false);
    return light && dark;
}

} // namespace Screenshots
