/*
 * Builds a LocalMachine snapshot of the process environment, home folder, tool folders and login
 * shell, and converts paths between the tilde form and the full form against that home. current
 * fills home before toolFolders because the folders are built from it. Home and shell each fall
 * back from the environment to the password database to a fixed default.
 */
#include "LocalMachine.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

namespace {

QString withoutTrailingSlashes(QString path)
{
    // Example: "/Users/a//" becomes "/Users/a", while "/" stays as it is.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// `name` from the environment when it holds an absolute path.
QString absoluteVariable(const QProcessEnvironment &environment, const QString &name)
{
    const QString value = environment.value(name);
    // An unset or relative value gives an empty string, which makes the callers fall back to the
    // password entry.
    return value.startsWith(QLatin1Char('/')) ? value : QString();
}

} // namespace

LocalMachine LocalMachine::current()
{
    LocalMachine machine;
    machine.environment = QProcessEnvironment::systemEnvironment();
    machine.home = homeFolder(machine.environment);
    machine.toolFolders = defaultToolFolders(machine.home);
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
    if (const QString shell = absoluteVariable(environment, QStringLiteral("SHELL")); !shell.isEmpty())
        return shell;
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_shell && entry->pw_shell[0] != '\0')
        return QString::fromLocal8Bit(entry->pw_shell);
    return QStringLiteral("/bin/sh");
}

QString LocalMachine::homeFolder(const QProcessEnvironment &environment)
{
    if (const QString home = absoluteVariable(environment, QStringLiteral("HOME")); !home.isEmpty())
        return withoutTrailingSlashes(home);
    // Only an absolute pw_dir is taken; otherwise the root folder serves as home.
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return withoutTrailingSlashes(QString::fromLocal8Bit(entry->pw_dir));
    return QDir::rootPath();
}

QString LocalMachine::expandTilde(const QString &path) const
{
    // Only "~" and "~/…" expand; "~name/x" is returned unchanged.
    if (path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/")))
        return home + path.mid(1);
    return path;
}

QString LocalMachine::abbreviatingHome(const QString &path) const
{
    // A plain prefix test: with home "/Users/a", "/Users/a/x" becomes "~/x"; an empty home leaves
    // every path as it is.
    if (!home.isEmpty() && path.startsWith(home))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}
