#pragma once

#include <QProcess>
#include <QString>

// An X server of the benchmark's own (Xvfb, no TCP), on the first free display number, ending with
// this object.
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // The display (":N"), or empty (see problem()).
    QString start();
    QString problem() const { return m_problem; }

private:
    QProcess m_server;
    QString m_problem;
};
