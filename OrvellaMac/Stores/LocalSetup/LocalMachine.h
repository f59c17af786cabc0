#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the local set-up needs to know about this machine and its user: the home folder and the
// login shell (from the environment, as every shell tool takes them, the user database only as a
// fallback), the folders searched for the command-line tool and the environment children
// inherit. Tests build one around a temporary home.
struct LocalMachine
{
    QString home;
    // Searched in this order for the tool; the first executable file wins.
    QStringList toolFolders;
    QString loginShell;
    QProcessEnvironment environment;

    // The current user's machine.
    static LocalMachine current();
    // The fixed tool folders under a home folder.
    static QStringList defaultToolFolders(const QString &home);
    // The user's login shell: $SHELL when it is an absolute path, else the user database's
    // entry, else "/bin/sh".
    static QString loginShellPath(const QProcessEnvironment &environment);
    // The home folder: $HOME when it is an absolute path, else the user database's entry, so that
    // a run with a private HOME never reaches the user's own.
    static QString homeFolder(const QProcessEnvironment &environment);

    // `path` with a leading "~" (alone or before a "/") replaced by the home folder.
    QString expandTilde(const QString &path) const;
    // `path` with the home folder at its start shown as "~" (a plain text prefix test).
    QString abbreviatingHome(const QString &path) const;
    QString orvellaFolder() const { return home + QStringLiteral("/.orvella"); }
};
