#include "ClipboardText.h"

#include "Stores/WorkerRelease.h"

#include <QClipboard>
#include <QGuiApplication>

#include <memory>
#include <utility>

ClipboardText::ClipboardText(QObject *parent)
    : QObject(parent)
{
    // Another copy, from any application, drops the clipboard's reference.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (!m_setting)
            releaseHeld();
    });
}

ClipboardText::~ClipboardText()
{
    releaseHeld();
}

void ClipboardText::setText(const QString &text)
{
    // The text the clipboard held is dropped by the clipboard first, then here on a worker.
    QString previous = std::exchange(m_held, text.size() >= kHeldFrom ? text : QString());
    m_setting = true;
    QGuiApplication::clipboard()->setText(text);
    m_setting = false;
    if (!previous.isNull())
        WorkerRelease::release(std::make_shared<QString>(std::move(previous)));
}

void ClipboardText::releaseHeld()
{
    if (!m_held.isNull())
        WorkerRelease::release(std::make_shared<QString>(std::exchange(m_held, QString())));
}

#include "moc_ClipboardText.cpp"
