// The local set-up's process output: a child's bytes cut into cleaned lines (in pieces whose
// size the first byte sets, as a pipe may deliver them), the version read from those lines,
// the command-line tool's settings file and the daemon's status reply. A cleaned line holds no
// control character and no trailing space.
#include "Stores/LocalSetup/DaemonStatusClient.h"
#include "Stores/LocalSetup/LocalCLIProbes.h"
#include "Stores/LocalSetup/OutputLineSplitter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void checkClean(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            std::abort();
    }
    if (line.endsWith(QLatin1Char(' ')))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = data[0] % 16 + 1;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    CollectedOutput output;
    OutputLineSplitter splitter([&output](const OutputLine &line) {
        checkClean(line.text);
        output.append(line);
    });
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        splitter.append(bytes.mid(at, piece));
    splitter.flush();
    (void)LocalCLIProbes::versionFromOutput(output.lines());

    const QString text = QString::fromUtf8(bytes);
    checkClean(OutputLineSplitter::cleanLine(text));
    const QHash<QString, QString> settings = LocalCLIProbes::parseCLIConfig(text);
    for (auto it = settings.begin(); it != settings.end(); ++it)
        (void)LocalCLIProbes::parseCLIConfigValue(it.value());
    try {
        const DaemonStatusClient::Info info = DaemonStatusClient::decodeInfo(bytes);
        (void)info;
    } catch (const DaemonStatusClient::DaemonError &) {
    }
    return 0;
}
