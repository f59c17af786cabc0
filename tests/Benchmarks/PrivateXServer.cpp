#include "PrivateXServer.h"

#include <QStandardPaths>

namespace {

constexpr int kServerStartTimeoutMs = 30000;

} // namespace

PrivateXServer::~PrivateXServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

QString PrivateXServer::start()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_problem = QStringLiteral("Xvfb is not installed (scripts/install-deps installs it)");
        return {};
    }
    // -displayfd picks a free display number and writes it on the given descriptor once the
    // server accepts connections; -noreset keeps it from resetting whenever its last client
    // ends, which would refuse the next launch that connects meanwhile.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1920x1200x24")});
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(kServerStartTimeoutMs))
        number += m_server.readAllStandardOutput();
    bool isNumber = false;
    const int display = number.trimmed().toInt(&isNumber);
    if (!isNumber) {
        m_problem = QStringLiteral("Xvfb did not start");
        return {};
    }
    return QStringLiteral(":%1").arg(display);
}
