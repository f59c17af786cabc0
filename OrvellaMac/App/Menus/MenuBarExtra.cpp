/*
 * Keeps a system tray icon in step with the showMenuBarExtra setting and shows a panel as a popup
 * next to it. The constructor syncs once, then again on every change of that key. sync creates or
 * destroys the icon and emits shownChanged only when the icon's presence actually changes.
 * Clicking the icon toggles the panel, which is built on first use and placed inside the available
 * area of the screen under the icon or the cursor.
 */
#include "MenuBarExtra.h"

#include "Core/AppSettings.h"
#include "Core/UserDefaults.h"
#include "MenuBar/TrayPanelPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

// The installed application icon, else a plain mark drawn here.
QIcon trayIcon()
{
    // Falls back to the application's window icon when the theme has no icon of that name; the
    // circle is drawn only when both are null.
    QIcon icon = QIcon::fromTheme(QStringLiteral("orvella-desktop"), qApp->windowIcon());
    if (!icon.isNull())
        return icon;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x5B, 0x8D, 0xEF), 4));
    painter.drawEllipse(QRectF(4, 4, 24, 24));
    return QIcon(pixmap);
}

} // namespace

MenuBarExtra::MenuBarExtra(UserDefaults &defaults, std::function<QWidget *()> makePanel, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_makePanel(std::move(makePanel))
{
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == AppSettings::showMenuBarExtra.name())
            sync();
    });
    // The icon is no widget, so the application tells of a new language.
    qApp->installEventFilter(this);
    sync();
}

bool MenuBarExtra::eventFilter(QObject *watched, QEvent *event)
{
    // Only the application's language change matters here; every event is still passed on.
    if (watched == qApp && event->type() == QEvent::LanguageChange && m_icon)
        m_icon->setToolTip(tr("Orvella"));
    return QObject::eventFilter(watched, event);
}

MenuBarExtra::~MenuBarExtra()
{
    // QPointer is null if the panel was already destroyed elsewhere, and deleting null does
    // nothing.
    delete m_panel;
}

bool MenuBarExtra::isInserted() const
{
    return m_icon != nullptr;
}

bool MenuBarExtra::isShown() const
{
    return isInserted() && QSystemTrayIcon::isSystemTrayAvailable();
}

void MenuBarExtra::sync()
{
    const bool wanted = AppSettings::showMenuBarExtra.read(m_defaults);
    // Does nothing when presence already matches, so repeated change notices emit nothing.
    if (wanted == isInserted())
        return;
    if (!wanted) {
        m_icon.reset();
        // The panel is only hidden, not destroyed, so it is reused if the icon returns.
        if (m_panel)
            m_panel->hide();
        Q_EMIT shownChanged();
        return;
    }
    m_icon = std::make_unique<QSystemTrayIcon>(trayIcon());
    m_icon->setToolTip(tr("Orvella"));
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason) { togglePanel(); });
    m_icon->show();
    Q_EMIT shownChanged();
}

void MenuBarExtra::togglePanel()
{
    if (m_panel && m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    if (!m_panel) {
        m_panel = m_makePanel();
        // As a popup, the panel closes itself when the user clicks outside it.
        m_panel->setWindowFlags(Qt::Popup);
    }
    const QRect iconRect = m_icon ? m_icon->geometry() : QRect();
    // Most Linux trays report no icon geometry; the click's position stands in for it.
    const QRect anchor = iconRect.isValid() ? iconRect : QRect(QCursor::pos(), QSize(1, 1));
    QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The size is settled before placement because the position depends on it.
    m_panel->adjustSize();
    const QRect available = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), m_panel->size());
    m_panel->move(TrayPanelPlacement::position(m_panel->size(), anchor, available));
    m_panel->show();
}

#include "moc_MenuBarExtra.cpp"
