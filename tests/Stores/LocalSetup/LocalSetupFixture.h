#pragma once

#include "Stores/LocalSetup/LocalMachine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

// A temporary home for the local set-up's tests, with the doubles of the outside programs:
// fake-orvella (copied into ~/.orvella/bin on request), the fake login shell and fake-daemon.
// Never touches the real ~/.orvella, ~/.claude or ~/.codex.
struct LocalSetupFixture
{
    QTemporaryDir home;
    // Short, so that socket paths stay far below the 104-byte limit.
    QTemporaryDir sockets{QStringLiteral("/tmp/ovls-XXXXXX")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> daemons;

    static QString sourceFile(const QString &name)
    {
        return qEnvironmentVariable("ORVELLA_SOURCE_DIR") + QStringLiteral("/tests/fixtures/local-setup/") + name;
    }
    static QString fakeDaemonPath() { return QStringLiteral(FAKE_DAEMON_PATH); }

    QString path(const QString &relative) const { return home.path() + QLatin1Char('/') + relative; }
    QString socketPath(const QString &name = QStringLiteral("d.sock")) const { return sockets.path() + QLatin1Char('/') + name; }

    LocalMachine machine() const
    {
        LocalMachine machine;
        machine.home = home.path();
        machine.toolFolders = LocalMachine::defaultToolFolders(home.path());
        // Only the folders of the temporary home: a tool installed on this machine must not count.
        machine.toolFolders.removeIf([this](const QString &folder) { return !folder.startsWith(home.path()); });
        machine.loginShell = sourceFile(QStringLiteral("fake-login-shell"));
        machine.environment = environment;
        machine.environment.insert(QStringLiteral("FAKE_DAEMON"), fakeDaemonPath());
        return machine;
    }

    bool writeFile(const QString &relative, const QByteArray &content, QFile::Permissions permissions = {}) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
            return false;
        out.close();
        return permissions ? out.setPermissions(permissions) : true;
    }
    QByteArray readFile(const QString &relative) const
    {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Puts fake-orvella into ~/.orvella/bin.
    QString installFakeTool(const QString &folder = QStringLiteral(".orvella/bin")) const
    {
        QFile source(sourceFile(QStringLiteral("fake-orvella")));
        if (!source.open(QIODevice::ReadOnly))
            return {};
        const QString relative = folder + QStringLiteral("/orvella");
        if (!writeFile(relative, source.readAll(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return {};
        return path(relative);
    }

    // Starts fake-daemon on `socket` and waits until it listens.
    bool startDaemon(const QString &socket, const QString &reply, const QString &mode = QStringLiteral("whole"))
    {
        auto process = std::make_unique<QProcess>();
        process->start(fakeDaemonPath(), {socket, reply, mode});
        if (!process->waitForStarted(5000) || !process->waitForReadyRead(5000))
            return false;
        daemons.push_back(std::move(process));
        return true;
    }

    // Ends the daemons this fixture started, and the one a fake "daemon reinstall" started.
    void stopDaemons()
    {
        for (auto &process : daemons) {
            process->terminate();
            process->waitForFinished(5000);
        }
        daemons.clear();
        const QByteArray pid = readFile(QStringLiteral(".orvella-fake-daemon.pid")).trimmed();
        if (!pid.isEmpty() && pid.toInt() > 1)
            ::kill(pid.toInt(), SIGTERM);
    }

    ~LocalSetupFixture() { stopDaemons(); }
};
