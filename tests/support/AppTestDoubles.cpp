/*
 * Sets up a local set-up service with a home that does not exist, /bin/false as login shell, a
 * tool finder that reports an installed tool and a daemon query that reports it running.
 */
#include "AppTestDoubles.h"

#include "Stores/LocalSetup/LocalSetupService.h"

void useReadyLocalSetup(LocalSetupService &setup)
{
    LocalMachine machine;
    machine.home = QStringLiteral("/nonexistent/orvella-test-home");
    machine.loginShell = QStringLiteral("/bin/false");
    setup.setMachine(machine);
    setup.setCliFinder([](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
        co_return LocalCLIInstall{QStringLiteral("/usr/local/bin/orvella"), QStringLiteral("1.4.0")};
    });
    setup.setDaemonQuery([](QString, double) -> QCoro::Task<DaemonStatusClient::Status> {
        co_return DaemonStatusClient::Status::running({}, 3);
    });
}
