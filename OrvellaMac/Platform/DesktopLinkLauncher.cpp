#include "DesktopLinkLauncher.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

Q_LOGGING_CATEGORY(lcLinkLauncher, "LinkLauncher")

namespace {

// Reports the outcome once, whichever of the process's end and the settle time comes first.
struct PendingOutcome
{
    LinkLauncher::Outcome outcome;
    QString shown;

    // A failure after the settle time is still logged; its outcome has been reported.
    void report(bool opened)
    {
        if (!opened)
            logWarning(lcLinkLauncher, "Opening %s failed", qUtf8Printable(shown));
        if (!outcome)
            return;
        const LinkLauncher::Outcome once = std::move(outcome);
        outcome = nullptr;
        once(opened);
    }
};

} // namespace

DesktopLinkLauncher::DesktopLinkLauncher(QString opener, std::chrono::milliseconds settle)
    : m_opener(std::move(opener)), m_settle(settle)
{
}

void DesktopLinkLauncher::openInBrowser(const QUrl &url, Outcome outcome)
{
    launch(url, std::move(outcome));
}

void DesktopLinkLauncher::openWithSystem(const QUrl &url, Outcome outcome)
{
    launch(url, std::move(outcome));
}

void DesktopLinkLauncher::launch(const QUrl &url, Outcome outcome)
{
    auto pending = std::make_shared<PendingOutcome>(PendingOutcome{std::move(outcome), Log::url(url)});
    if (QStandardPaths::findExecutable(m_opener).isEmpty() && !QFileInfo(m_opener).isExecutable()) {
        pending->report(false);
        return;
    }
    // Not awaited: the process object lives until the opener exits, which may be long after the
    // outcome was reported.
    auto *process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, [process, pending](int exitCode, QProcess::ExitStatus status) {
        pending->report(status == QProcess::NormalExit && exitCode == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, pending](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        pending->report(false);
        process->deleteLater();
    });
    QTimer::singleShot(m_settle, process, [pending] { pending->report(true); });
    // What the opener prints names the whole link: none of it reaches this application's output.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(m_opener, {url.toString(QUrl::FullyEncoded)});
}
