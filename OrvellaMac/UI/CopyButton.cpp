/*
 * A tool button runs a caller-given copy action on click, then shows "Copied" with a check mark
 * until a single-shot timer returns it to the caller's title. The file also holds two helpers: one
 * puts plain text on the clipboard, the other draws a symbol as an icon. setDidCopy is the one
 * place that flips the state, starts or stops the timer and calls refresh. refresh derives the
 * text, tooltip, accessible name and icon from m_didCopy and m_title alone, so palette, language
 * and title changes just call it again.
 */
#include "UI/CopyButton.h"

#include "UI/SymbolPainter.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

void copyStringToPasteboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QIcon symbolIcon(const QString &symbol, const QPalette &palette, int size)
{
    // The pixmap is twice the requested size with a device pixel ratio of 2. A 16-point icon is
    // therefore 32×32 physical pixels and stays sharp on a double-density screen, while the
    // painter still works in logical units, hence the 0..size rectangle.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    SymbolPainter::paint(painter, QRectF(0, 0, size, size), symbol, palette.color(QPalette::ButtonText));
    painter.end();
    return QIcon(pixmap);
}

CopyButton::CopyButton(QString title, std::function<void()> copy, QWidget *parent)
    : QToolButton(parent)
    , m_title(std::move(title))
    , m_copy(std::move(copy))
{
    setObjectName(QStringLiteral("copyButton"));
    setAutoRaise(true);
    // A child, so that the feedback's timing can be looked at without waiting it out.
    m_reset.setParent(this);
    m_reset.setObjectName(QStringLiteral("copyFeedbackTimer"));
    m_reset.setSingleShot(true);
    m_reset.setTimerType(Qt::PreciseTimer);
    m_reset.setInterval(feedbackMilliseconds);
    // The timer's only job is to end the feedback, so its timeout goes through setDidCopy like
    // every other state change.
    connect(&m_reset, &QTimer::timeout, this, [this] { setDidCopy(false); });
    connect(this, &QToolButton::clicked, this, &CopyButton::handleClick);
    refresh();
}

void CopyButton::handleClick()
{
    if (m_copy)
        m_copy();
    setDidCopy(true);
}

void CopyButton::setDidCopy(bool didCopy)
{
    // Returning on an unchanged state keeps a second click during the feedback from restarting the
    // timer.
    if (m_didCopy == didCopy)
        return;
    m_didCopy = didCopy;
    if (m_didCopy)
        m_reset.start();
    else
        m_reset.stop();
    refresh();
}

void CopyButton::hideEvent(QHideEvent *event)
{
    // Hiding stops the timer and restores the title, so a button shown again never opens on a
    // stale "Copied".
    setDidCopy(false);
    QToolButton::hideEvent(event);
}

void CopyButton::setTitle(const QString &title)
{
    m_title = title;
    refresh();
}

void CopyButton::changeEvent(QEvent *event)
{
    // A palette change must redraw the icon in the new button text colour, and a language change
    // must re-translate "Copied".
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        refresh();
    QToolButton::changeEvent(event);
}

void CopyButton::refresh()
{
    const QString text = m_didCopy ? tr("Copied") : m_title;
    setText(text);
    setToolTip(text);
    setAccessibleName(text);
    setIcon(symbolIcon(m_didCopy ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), palette()));
    // Records which symbol is shown, which the icon itself does not expose.
    setProperty("symbol", m_didCopy ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"));
}

#include "moc_CopyButton.cpp"
