// The links that reach the application from outside: command-line arguments, the local socket's
// handoff, the Open Link sheet and the desktop's Open call.
#include "App/Links/DeepLinkRouter.h"
#include "App/Links/IncomingURL.h"
#include "Platform/LinkReceiver.h"
#include "Stores/ReportPeriod.h"

#include <QLoggingCategory>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QUrl url(text, QUrl::StrictMode);
    IncomingURL::classify(url);
    DeepLinkRouter::parse(url);
    DeepLinkRouter::parseReportPeriod(url.path());
    LinkReceiver::linksInArguments({QStringLiteral("orvella-desktop"), text});
    return 0;
}
