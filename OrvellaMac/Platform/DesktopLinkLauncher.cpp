#include "DesktopLinkLauncher.h"

#include "Core/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcLinkLauncher, "LinkLauncher")

DesktopLinkLauncher::DesktopLinkLauncher(QString opener) : m_opener(std::move(opener))
{
}

bool DesktopLinkLauncher::openInBrowser(const QUrl &url)
{
    return launch(url);
}

bool DesktopLinkLauncher::openWithSystem(const QUrl &url)
{
    return launch(url);
}

bool DesktopLinkLauncher::launch(const QUrl &url)
{
    if (QStandardPaths::findExecutable(m_opener).isEmpty() && !QFileInfo(m_opener).isExecutable()) {
        qCWarning(lcLinkLauncher, "Opening %s failed", qUtf8Printable(Log::url(url)));
        return false;
    }
    // Not awaited: the opener returns once the desktop has the link, or fails; either way the
    // process object goes with it.
    auto *process = new QProcess(QCoreApplication::instance());
    const QString shown = Log::url(url);
    QObject::connect(process, &QProcess::finished, process, [process, shown](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0)
            qCWarning(lcLinkLauncher, "Opening %s failed", qUtf8Printable(shown));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, shown](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcLinkLauncher, "Opening %s failed", qUtf8Printable(shown));
        process->deleteLater();
    });
    // What the opener prints names the whole link: none of it reaches this application's output.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(m_opener, {url.toString(QUrl::FullyEncoded)});
    return true;
}
