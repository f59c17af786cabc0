#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

class QProcess;

// How the benchmarks launch the real application and the bare window: in a private home against
// the service double, on a chosen platform.
namespace LaunchEnvironment {

// Where the programs show their windows: an X display ("xcb") or no display server ("offscreen").
struct Platform
{
    QString name;
    QString display; // the X display, as DISPLAY takes it; empty for offscreen
};

// The environment of one launch: fresh XDG folders under `home`, the service at `serviceUrl`,
// the session bus at `busAddress` (empty: none, so signed out).
QProcessEnvironment privateEnvironment(const QString &home, const QString &serviceUrl, const QString &busAddress,
                                       const Platform &platform);

// Starts orvella-service-double on a free port with `arguments` added; its base URL, or empty
// when it did not start.
QString startServiceDouble(QProcess &service, const QString &program, const QStringList &arguments = {});

// The median of a non-empty list.
double median(std::vector<double> values);

// A field of /proc/<pid>/status ("VmHWM"), in KiB; -1 when it cannot be read.
qint64 statusKiB(qint64 pid, const char *field);

} // namespace LaunchEnvironment
