#pragma once

#include <QPointer>
#include <QProxyStyle>

class FocusRing;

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
//
// And it shows where the keyboard focus is: a control that takes the focus from the keyboard
// (Tab, Shift+Tab, a shortcut) gets a ring in the palette's highlight colour just outside its
// edge (on its edge where its parent has no room around it), light or dark, until the focus
// moves on or the mouse places it. Chips, pickers, tool
// and link buttons, tiles and scroll areas paint no focus of their own; text fields do, and get
// no ring.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The ring's width, outside the control.
    static constexpr int focusRingWidth = 3;

    // Takes ownership of the base style.
    explicit ApplicationStyle(QStyle *base);
    ~ApplicationStyle() override;

    void polish(QApplication *application) override;
    void unpolish(QApplication *application) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    // Whether a control shows its keyboard focus itself (text fields), so it gets no ring.
    static bool showsItsOwnFocus(const QWidget *widget);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    // A scroll bar is drawn in bands of rows or columns.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // The style named as the application's current one, wrapped; nothing when that style cannot
    // be made again by its name.
    static ApplicationStyle *wrappingApplicationStyle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeFocusRing(QWidget *widget, Qt::FocusReason reason);

    // The one ring, a child of the focused control's parent while it shows.
    QPointer<FocusRing> m_focusRing;
    // The control that last took the focus from the keyboard: it gets its ring back when its
    // window is activated again.
    QPointer<QWidget> m_keyboardFocus;
};
