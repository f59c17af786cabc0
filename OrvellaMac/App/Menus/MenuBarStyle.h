#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that the icon of a menu bar's extension
// button is read when it is first drawn. main() installs it before the first window.
//
// Every QMenuBar asks for that icon as it is constructed, for a button that shows only when the
// menus do not fit. The style reads it from PNG files, and reading a PNG without naming its
// format makes Qt load every image-format plugin to ask whether one of them claims it: a dozen
// milliseconds before a window's first frame for an icon that is rarely seen.
//
// It also draws scroll bars in bands of a few dozen rows, or of columns for a horizontal one:
// Qt hands every longer fill to its GUI thread pool and waits for it, and waking those threads
// costs a frame more than the fill (BandedPainting).
class MenuBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of the base style.
    explicit MenuBarStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    // A scroll bar is drawn in bands of rows or columns.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // The style named as the application's current one, wrapped; nothing when that style cannot
    // be made again by its name.
    static MenuBarStyle *wrappingApplicationStyle();
};
