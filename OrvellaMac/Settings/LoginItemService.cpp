/*
 * Keeps the login item as one desktop autostart file: status reads it, registerItem writes it
 * whole, and unregisterItem removes it. The folder and executable are fixed at construction and
 * shared by all three.
 */
#include "LoginItemService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Exec arguments are quoted as the desktop entry specification asks: inside double quotes,
// the characters ", `, $ and \ are escaped with a backslash.
QString quotedExec(const QString &path)
{
    // For example, the path /opt/a$b becomes "/opt/a\$b".
    QString escaped;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

// An empty argument picks the default, so the defaults can be overridden one at a time.
XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartFolder, QString executable)
    : m_folder(autostartFolder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart")
                   : std::move(autostartFolder)),
      m_executable(executable.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(executable))
{
}

QString XdgAutostartLoginItem::entryPath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(fileName));
}

LoginItemService::Status XdgAutostartLoginItem::status() const
{
    // A missing or non-executable target wins over any entry, so NotFound is reported even when
    // the file exists.
    if (!QFileInfo(m_executable).isExecutable())
        return Status::NotFound;
    QFile entry(entryPath());
    // A file that is absent or can't be opened counts as not registered.
    if (!entry.open(QIODevice::ReadOnly))
        return Status::NotRegistered;
    const QString text = QString::fromUtf8(entry.readAll());
    // An entry the user hid in the desktop's start-up settings no longer starts anything.
    if (text.contains(QStringLiteral("\nHidden=true")) || text.contains(QStringLiteral("\nX-GNOME-Autostart-enabled=false")))
        return Status::NotRegistered;
    return Status::Enabled;
}

void XdgAutostartLoginItem::registerItem()
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        throw LoginItemError(QCoreApplication::translate("LoginItem", "The autostart folder could not be created."));
    // QSaveFile writes to a temporary file and only replaces the entry on commit, so a failed
    // write leaves any earlier entry as it was.
    QSaveFile entry(entryPath());
    if (!entry.open(QIODevice::WriteOnly)) {
        throw LoginItemError(entry.errorString());
    }
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Orvella\nExec=%1\n"
                                        "X-GNOME-Autostart-enabled=true\nHidden=false\n")
                             .arg(quotedExec(m_executable));
    entry.write(text.toUtf8());
    if (!entry.commit())
        throw LoginItemError(entry.errorString());
}

void XdgAutostartLoginItem::unregisterItem()
{
    QFile entry(entryPath());
    // A missing entry is already unregistered and is not an error.
    if (entry.exists() && !entry.remove())
        throw LoginItemError(entry.errorString());
}
