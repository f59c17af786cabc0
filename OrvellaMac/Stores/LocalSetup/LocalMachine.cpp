#include "LocalMachine.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

LocalMachine LocalMachine::current()
{
    LocalMachine machine;
    machine.home = userDatabaseHome();
    machine.toolFolders = defaultToolFolders(machine.home);
    machine.environment = QProcessEnvironment::systemEnvironment();
    machine.loginShell = loginShellPath(machine.environment);
    return machine;
}

QStringList LocalMachine::defaultToolFolders(const QString &home)
{
    return {home + QStringLiteral("/.orvella/bin"), QStringLiteral("/opt/homebrew/bin"), QStringLiteral("/usr/local/bin"),
            home + QStringLiteral("/go/bin"), home + QStringLiteral("/.local/bin")};
}

QString LocalMachine::loginShellPath(const QProcessEnvironment &environment)
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_shell && entry->pw_shell[0] != '\0')
        return QString::fromLocal8Bit(entry->pw_shell);
    if (environment.contains(QStringLiteral("SHELL")))
        return environment.value(QStringLiteral("SHELL"));
    return QStringLiteral("/bin/zsh");
}

QString LocalMachine::userDatabaseHome()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] != '\0') {
        QString home = QString::fromLocal8Bit(entry->pw_dir);
        while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
            home.chop(1);
        return home;
    }
    return QDir::homePath();
}

QString LocalMachine::expandTilde(const QString &path) const
{
    if (path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/")))
        return home + path.mid(1);
    return path;
}

QString LocalMachine::abbreviatingHome(const QString &path) const
{
    if (!home.isEmpty() && path.startsWith(home))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}
