/*
 * Wraps the platform's style in a proxy that changes three things and passes every other request
 * to it unchanged. First, the two tool-bar extension icons are handed out as icons whose engine
 * asks the wrapped style for the real icon only when something first reads it. Second, scroll bars
 * are drawn through BandedPainting. Third, polish installs the style as an application-wide event
 * filter, so every FocusIn reaches placeFocusRing. That method decides from the focus reason
 * whether a ring is shown, and moves the single FocusRing into the focused control's parent. From
 * then on the ring watches that control's events itself and keeps its place over it.
 */
#include "ApplicationStyle.h"

#include "UI/BandedPainting.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QIconEngine>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>
#include <optional>

namespace {

// An icon that asks its style for the real one the first time anything reads it. Copies share
// the one they read, so it is read once however often the icon is copied.
class DeferredStandardIconEngine : public QIconEngine
{
public:
    // Source lives behind a shared_ptr, so the copy that clone makes shares it, and the icon read
    // through any copy is cached for all of them.
    DeferredStandardIconEngine(QStyle *style, QStyle::StandardPixmap standardIcon,
                               std::optional<Qt::LayoutDirection> direction, const QWidget *widget)
        : m_source(std::make_shared<Source>(Source{style, standardIcon, direction, widget, std::nullopt}))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIconEngine"); }
    // The implicit copy copies only the shared_ptr, so this clone shares the cached icon rather
    // than reading its own.
    QIconEngine *clone() const override { return new DeferredStandardIconEngine(*this); }

private:
    struct Source
    {
        // Turns null if the style is destroyed before the first read, which the check in icon()
        // relies on.
        QPointer<QStyle> style;
        QStyle::StandardPixmap standardIcon;
        std::optional<Qt::LayoutDirection> direction;
        QPointer<const QWidget> widget;
        // Empty until the first read. It then holds whatever the style gave, even a null icon, so
        // a failed read is not retried.
        std::optional<QIcon> icon;
    };

    const QIcon &icon()
    {
        Source &source = *m_source;
        if (!source.icon) {
            // A style that is gone by then leaves the button without an icon, as no style would.
            QIcon icon;
            if (source.style) {
                QStyleOption option;
                if (source.direction)
                    option.direction = *source.direction;
                // An option is passed only when the caller gave one, so the wrapped style receives
                // nullptr exactly as it would have without deferral.
                icon = source.style->standardIcon(source.standardIcon, source.direction ? &option : nullptr,
                                                  source.widget);
            }
            source.icon = icon;
        }
        return *source.icon;
    }

    std::shared_ptr<Source> m_source;
};

} // namespace

// The ring around the control with the keyboard focus: a sibling laid over it that lets the
// mouse through and follows the control's moves, size and visibility.
class FocusRing : public QWidget
{
public:
    // Clicks go through to the control beneath. Because the ring never takes focus, showing it
    // cannot raise a FocusIn of its own.
    FocusRing()
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoChildEventsForParent);
        setFocusPolicy(Qt::NoFocus);
    }

    // Stops watching the previous control before watching the next, so at most one control moves
    // the ring. A null control, or a window with no parent to host the ring, hides it.
    void follow(QWidget *widget)
    {
        if (m_widget) {
            m_widget->removeEventFilter(this);
            disconnect(m_widget, nullptr, this, nullptr);
        }
        m_widget = widget;
        if (!widget || !widget->parentWidget()) {
            hide();
            return;
        }
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, &QWidget::hide);
        // The ring is a sibling of the control, so its coordinates are the same as the control's
        // geometry().
        if (parentWidget() != widget->parentWidget())
            setParent(widget->parentWidget());
        place();
    }

protected:
    // Always passes the event on, so the control never loses an event to the ring. ZOrderChange is
    // included so the ring is raised again when the control moves above it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                place();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    // With a width of 3 the pen is 2.5 wide and centred 1.5 in, so the stroke covers 0.25 to 2.75:
    // all inside the three-pixel frame that the mask leaves.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ring = (m_widget ? m_widget->palette() : palette()).color(QPalette::Highlight);
        ring.setAlpha(220);
        painter.setPen(QPen(ring, ApplicationStyle::focusRingWidth - 0.5));
        const qreal inset = ApplicationStyle::focusRingWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 5, 5);
    }

private:
    // Hides the ring when the control is gone, hidden, or has moved to another parent.
    void place()
    {
        if (!m_widget || !m_widget->isVisible() || m_widget->parentWidget() != parentWidget()) {
            hide();
            return;
        }
        // Outside the control where its parent has room, else over its edge.
        const int width = ApplicationStyle::focusRingWidth;
        // For example, a control at (10, 10, 100×20) gives (7, 7, 106×26). A control at x = 0 is
        // clipped to x = 0, so the left band of the ring lies over the control's own edge.
        const QRect area = m_widget->geometry().adjusted(-width, -width, width, width) & parentWidget()->rect();
        setGeometry(area);
        // Only a frame three pixels wide stays visible, so the control shows through the middle.
        setMask(QRegion(rect()) - QRegion(rect().adjusted(width, width, -width, -width)));
        raise();
        show();
    }

    QPointer<QWidget> m_widget;
};

ApplicationStyle::ApplicationStyle(QStyle *base) : QProxyStyle(base)
{
}

// If the ring's parent has already deleted it, the QPointer is null and this delete does nothing.
ApplicationStyle::~ApplicationStyle()
{
    delete m_focusRing;
}

void ApplicationStyle::polish(QApplication *application)
{
    QProxyStyle::polish(application);
    application->installEventFilter(this);
}

// The filter is removed before the ring is deleted, so no later FocusIn can create a new ring.
void ApplicationStyle::unpolish(QApplication *application)
{
    application->removeEventFilter(this);
    delete m_focusRing;
    QProxyStyle::unpolish(application);
}

// A combo box counts only when it is editable; a plain combo box gets a ring.
bool ApplicationStyle::showsItsOwnFocus(const QWidget *widget)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(widget); combo && combo->isEditable())
        return true;
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

bool ApplicationStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType())
        placeFocusRing(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
    return QProxyStyle::eventFilter(watched, event);
}

// A Tab to a button rings it and remembers it. A click elsewhere clears the memory and hides the
// ring. If the button's window is left and then activated again, the ActiveWindowFocusReason for
// that same button brings the ring back.
void ApplicationStyle::placeFocusRing(QWidget *widget, Qt::FocusReason reason)
{
    // Only the focus widget: a focus proxy passes its event on to the widget it stands for.
    if (widget != QApplication::focusWidget())
        return;
    const bool fromKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
    const bool backToIt = (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        && widget == m_keyboardFocus;
    if (fromKeyboard)
        m_keyboardFocus = widget;
    else if (!backToIt)
        m_keyboardFocus = nullptr;
    // Windows get no ring because the ring needs a parent to sit in.
    const bool ringed = (fromKeyboard || backToIt) && !showsItsOwnFocus(widget) && !widget->isWindow();
    if (!ringed) {
        if (m_focusRing)
            m_focusRing->follow(nullptr);
        return;
    }
    // Created on the first ringed focus only.
    if (!m_focusRing)
        m_focusRing = new FocusRing;
    m_focusRing->follow(widget);
}


// Only the two extension-button pixmaps are deferred. The engine is given baseStyle(), so the real
// icon comes from the wrapped style rather than back through this proxy.
QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction is the one thing of the option the icon depends on; the option itself does
    // not outlive this call.
    const std::optional<Qt::LayoutDirection> direction = option ? std::optional(option->direction) : std::nullopt;
    return QIcon(new DeferredStandardIconEngine(baseStyle(), standardIcon, direction, widget));
}

// Only a scroll bar with a slider option and a painter takes the banded path. BandedPainting
// receives a callback that draws the bar through the wrapped style.
void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !painter || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A vertical bar in bands of rows, a horizontal one in bands of columns.
    BandedPainting::paint(*painter, option->rect, bar->orientation,
                          [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

// Makes a new instance of the current style by its name. An empty name, or a name the factory
// cannot build, yields nullptr.
ApplicationStyle *ApplicationStyle::wrappingApplicationStyle()
{
    const QString name = QApplication::style()->name();
    QStyle *base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    return base ? new ApplicationStyle(base) : nullptr;
}

#include "moc_ApplicationStyle.cpp"
