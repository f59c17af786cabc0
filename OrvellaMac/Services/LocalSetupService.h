#pragma once

#include <QCoroTask>
#include <QObject>

#include <optional>

// Whether this machine is set up for the service (command-line tool, account link, daemon),
// which the main window's gate follows. The application model owns the one instance.
//
// The checks of the command-line tool and the daemon are not part of this build yet: a check
// finds nothing to block on and passes the gate.
class LocalSetupService : public QObject
{
    Q_OBJECT

public:
    enum class Gate { checking, blocked, passed };
    enum class Problem { setupSkipped, daemonNotRunning };

    explicit LocalSetupService(QObject *parent = nullptr);

    Gate gate() const { return m_gate; }
    bool isInstalling() const { return false; }
    std::optional<Problem> problem() const { return std::nullopt; }

    QCoro::Task<> check();

Q_SIGNALS:
    void gateChanged();

private:
    void setGate(Gate gate);

    Gate m_gate = Gate::checking;
};
