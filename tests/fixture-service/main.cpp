#include "AuthEndpoints.h"
#include "ServiceDouble.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

// orvella-service-double --port N [--fixtures DIR]: runs the double on its own until killed.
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
    parser.addOption(portOption);
    parser.addOption(fixturesOption);
    parser.process(app);

    bool portIsNumber = false;
    const uint port = parser.value(portOption).toUInt(&portIsNumber);
    if (!portIsNumber || port > 65535) {
        std::fprintf(stderr, "orvella-service-double: --port takes a number from 0 to 65535\n");
        return 2;
    }

    ServiceDouble service;
    AuthEndpoints::registerOn(service);
    if (parser.isSet(fixturesOption)) {
        const QString fixtures = parser.value(fixturesOption);
        if (!QFileInfo(fixtures).isDir()) {
            std::fprintf(stderr, "orvella-service-double: no such folder: %s\n", qPrintable(fixtures));
            return 2;
        }
        service.setFixtureDirectory(QDir(fixtures).absolutePath());
    }
    if (!service.listen(quint16(port))) {
        std::fprintf(stderr, "orvella-service-double: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    std::printf("Listening on %s\n", qPrintable(service.baseUrl().toString()));
    std::fflush(stdout);
    return app.exec();
}
