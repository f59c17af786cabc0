#include "MenuBarStyle.h"

#include "UI/BandedPainting.h"

#include <QApplication>
#include <QIconEngine>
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
    QIconEngine *clone() const override { return new DeferredStandardIconEngine(*this); }

private:
    struct Source
    {
        QPointer<QStyle> style;
        QStyle::StandardPixmap standardIcon;
        std::optional<Qt::LayoutDirection> direction;
        QPointer<const QWidget> widget;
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

MenuBarStyle::MenuBarStyle(QStyle *base) : QProxyStyle(base)
{
}

QIcon MenuBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction is the one thing of the option the icon depends on; the option itself does
    // not outlive this call.
    const std::optional<Qt::LayoutDirection> direction = option ? std::optional(option->direction) : std::nullopt;
    return QIcon(new DeferredStandardIconEngine(baseStyle(), standardIcon, direction, widget));
}

void MenuBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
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

MenuBarStyle *MenuBarStyle::wrappingApplicationStyle()
{
    const QString name = QApplication::style()->name();
    QStyle *base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    return base ? new MenuBarStyle(base) : nullptr;
}

#include "moc_MenuBarStyle.cpp"
