/*
 * Runs the service double as a standalone process. It reads the command line, checks each option
 * and stops with exit code 2 on the first bad value. The fail, delay and truncate options are
 * merged into one Failure per name, which is handed to the service along with the auth endpoints,
 * the optional fixture folder and an optional request log. The service then listens, prints its
 * base URL and runs the Qt event loop until killed; a failed listen exits with code 1.
 */
#include "AuthEndpoints.h"
#include "ServiceDouble.h"
#include "handlers/CommandsHandlers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

namespace {

// "NAME=VALUE" of a failure option; NAME is an operation, a path or "*".
std::optional<std::pair<QString, QString>> namedValue(const QString &text)
{
    // Splits at the last '=', so "a=b=3" gives name "a=b" and value "3"; text with no '=', an
    // empty name ("=500") or an empty value ("X=") gives nullopt.
    const qsizetype equals = text.lastIndexOf(QLatin1Char('='));
    if (equals <= 0 || equals == text.size() - 1)
        return std::nullopt;
    return std::pair{text.left(equals), text.mid(equals + 1)};
}

// The failures the command line asks for, merged per name. Empty with a message on stderr
// when an option does not read.
std::optional<QHash<QString, ServiceDouble::Failure>> failuresFrom(const QCommandLineParser &parser,
                                                                   const QCommandLineOption &fail,
                                                                   const QCommandLineOption &delay,
                                                                   const QCommandLineOption &truncate)
{
    QHash<QString, ServiceDouble::Failure> failures;
    for (const QString &text : parser.values(fail)) {
        const auto entry = namedValue(text);
        bool isNumber = false;
        // When the text does not split, isNumber stays false, so the check below rejects it before
        // entry is dereferenced.
        const int status = entry ? entry->second.toInt(&isNumber) : 0;
        // Statuses outside 100..599 are refused, as are values that are not numbers, such as X=600
        // or X=abc.
        if (!isNumber || status < 100 || status > 599) {
            std::fprintf(stderr, "orvella-service-double: --fail takes NAME=STATUS, as FetchCurrentUser=500\n");
            return std::nullopt;
        }
        // failures[name] creates or reuses the entry, so --fail, --delay and --truncate for one
        // name add up in one Failure, and a repeated --fail for that name keeps the last status.
        ServiceDouble::Failure &failure = failures[entry->first];
        failure.status = status;
        // The body carries the status as its code, for example {"error":"Injected
        // failure","code":500}.
        failure.body = QJsonDocument(QJsonObject{{QStringLiteral("error"), QStringLiteral("Injected failure")},
                                                 {QStringLiteral("code"), status}})
                           .toJson(QJsonDocument::Compact);
    }
    for (const QString &text : parser.values(delay)) {
        const auto entry = namedValue(text);
        bool isNumber = false;
        const int milliseconds = entry ? entry->second.toInt(&isNumber) : 0;
        if (!isNumber || milliseconds < 0) {
            std::fprintf(stderr, "orvella-service-double: --delay takes NAME=MILLISECONDS, as FetchCommands=3000\n");
            return std::nullopt;
        }
        failures[entry->first].delay = std::chrono::milliseconds(milliseconds);
    }
    // Names given to --truncate are taken as they are, with no check.
    for (const QString &name : parser.values(truncate))
        failures[name].truncated = true;
    return failures;
}

} // namespace

// orvella-service-double --port N [--fixtures DIR] [--log-requests] [--fail NAME=STATUS]...
// [--delay NAME=MS]... [--truncate NAME]... [--commands N]: runs the double on its own until killed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvella-service-double"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Answers the Orvella client's requests on 127.0.0.1 from JSON fixtures."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption fixturesOption(QStringLiteral("fixtures"), QStringLiteral("Folder of <OperationName>.json fixtures."),
                                            QStringLiteral("DIR"));
    const QCommandLineOption logOption(QStringLiteral("log-requests"),
                                       QStringLiteral("Print a line for every request: method, path, operation, status."));
    const QCommandLineOption failOption(
        QStringLiteral("fail"), QStringLiteral("Answer NAME (an operation, a path, or * for everything) with STATUS."),
        QStringLiteral("NAME=STATUS"));
    const QCommandLineOption delayOption(QStringLiteral("delay"), QStringLiteral("Answer NAME after MS milliseconds."),
                                         QStringLiteral("NAME=MS"));
    const QCommandLineOption truncateOption(QStringLiteral("truncate"),
                                            QStringLiteral("Cut NAME's answer off halfway through its body."),
                                            QStringLiteral("NAME"));
    const QCommandLineOption commandsOption(QStringLiteral("commands"),
                                            QStringLiteral("Serve a command history of N commands (1234 by default)."),
                                            QStringLiteral("N"));
    parser.addOptions({portOption, fixturesOption, logOption, failOption, delayOption, truncateOption, commandsOption});
    parser.process(app);
    const auto failures = failuresFrom(parser, failOption, delayOption, truncateOption);
    if (!failures)
        return 2;

    bool portIsNumber = false;
    // A negative or non-numeric port fails toUInt; 0 is accepted and passed on to listen.
    const uint port = parser.value(portOption).toUInt(&portIsNumber);
    if (!portIsNumber || port > 65535) {
        std::fprintf(stderr, "orvella-service-double: --port takes a number from 0 to 65535\n");
        return 2;
    }

    // The count is set only when the option is given, so otherwise the handlers keep their own
    // default.
    if (parser.isSet(commandsOption)) {
        bool isNumber = false;
        const qlonglong commands = parser.value(commandsOption).toLongLong(&isNumber);
        if (!isNumber || commands < 0 || commands > 10000000) {
            std::fprintf(stderr, "orvella-service-double: --commands takes a number from 0 to 10000000\n");
            return 2;
        }
        CommandsHandlers::setCommandCount(qsizetype(commands));
    }

    ServiceDouble service;
    AuthEndpoints::registerOn(service);
    if (parser.isSet(fixturesOption)) {
        const QString fixtures = parser.value(fixturesOption);
        // A missing path, or one that is not a folder, stops the program here; a valid folder is
        // stored as an absolute path.
        if (!QFileInfo(fixtures).isDir()) {
            std::fprintf(stderr, "orvella-service-double: no such folder: %s\n", qPrintable(fixtures));
            return 2;
        }
        service.setFixtureDirectory(QDir(fixtures).absolutePath());
    }
    for (auto it = failures->cbegin(); it != failures->cend(); ++it)
        service.setFailure(it.key(), it.value());
    if (parser.isSet(logOption)) {
        // Each line is flushed at once, so a process reading the pipe sees each request as it
        // arrives.
        service.setRequestLog([](const QString &line) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        });
    }
    if (!service.listen(quint16(port))) {
        std::fprintf(stderr, "orvella-service-double: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    // Printed only after listening succeeds, and flushed, so a reader learns the real URL even
    // when port 0 let a free port be picked.
    std::printf("Listening on %s\n", qPrintable(service.baseUrl().toString()));
    std::fflush(stdout);
    return app.exec();
}
