#pragma once

#include "Platform/FileManagerReveal.h"
#include "Platform/UrlOpener.h"
#include "Stores/Sessions/LocalProjectPaths.h"

#include <QFont>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What the summary page and its cards need of the window around them. The workspace fills it
// from its environment; tests fill it with their doubles.
struct SessionSummaryContext
{
    // The browser opener. Links from service data reach it only when they are http or https.
    UrlOpener *opener = nullptr;
    // Shows a file selected in the desktop's file manager.
    std::function<void(const QUrl &)> reveal = FileManagerReveal::reveal;
    // This machine's normalised host names, for the edited files' reveal.
    std::function<QSet<QString>()> thisMachineNames = [] { return LocalProjectPaths::thisMacHostNames(); };

    // Hands a link from service data to the opener when it is http or https; any other link is
    // never opened. False when nothing was opened.
    bool openWebLink(const QUrl &url) const;
};

// The type sizes of the summary's cards, as points of a 13-point body, scaled to the
// application font so the page follows the desktop's text size.
namespace SummaryFonts {

QFont scaled(const QFont &base, double points, QFont::Weight weight = QFont::Normal);
inline QFont callout(const QFont &base) { return scaled(base, 12); }
inline QFont subheadline(const QFont &base) { return scaled(base, 11); }
QFont monospaced(const QFont &base, double points);

} // namespace SummaryFonts

// How the summary's cards draw their links.
namespace SummaryLinks {

// The colour of links and link-styled buttons: one blue that reads on light and dark cards
// alike (rich text takes the application's link colour when it is parsed, so a per-appearance
// colour would go stale when the appearance changes).
QColor color();
// A flat button that looks like a link.
void styleAsLink(QWidget *button);

} // namespace SummaryLinks
