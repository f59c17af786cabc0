#include "LocalSetupService.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLocalSetup, "LocalSetup")

LocalSetupService::LocalSetupService(QObject *parent) : QObject(parent) {}

QCoro::Task<> LocalSetupService::check()
{
    if (m_gate != Gate::passed)
        setGate(Gate::passed);
    co_return;
}

void LocalSetupService::setGate(Gate gate)
{
    if (m_gate == gate)
        return;
    m_gate = gate;
    Q_EMIT gateChanged();
}
