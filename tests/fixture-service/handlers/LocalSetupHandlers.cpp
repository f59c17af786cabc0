// The local set-up's installer, GET /i: a bash script that puts the fake-orvella double
// (tests/fixtures/local-setup/fake-orvella) into ~/.orvella/bin, with fake-daemon beside it as
// the orvella-daemon its "daemon reinstall" starts. Like a real installer it does
// its work only in its last line, so a script cut short runs nothing. Fail it with
// setFailure("/i", ...): a status, or `truncated` for half the script.

#include "BuiltInHandlers.h"

#include <QFile>

namespace {

QByteArray installerScript()
{
    QFile tool(QStringLiteral(ORVELLA_GRAPHQL_FIXTURE_DIR "/../local-setup/fake-orvella"));
    if (!tool.open(QIODevice::ReadOnly))
        return {};
    return "#!/bin/bash\n"
           "# Installs the orvella command-line tool into ~/.orvella/bin.\n"
           "install_orvella() {\n"
           "    set -e\n"
           "    echo \"Installing orvella...\"\n"
           "    mkdir -p \"$HOME/.orvella/bin\"\n"
           "    cat > \"$HOME/.orvella/bin/orvella\" <<'ORVELLA_TOOL'\n"
        + tool.readAll()
        + "ORVELLA_TOOL\n"
          "    chmod 755 \"$HOME/.orvella/bin/orvella\"\n"
          "    ln -sf '" ORVELLA_FAKE_DAEMON_PATH "' \"$HOME/.orvella/bin/orvella-daemon\"\n"
          "    echo \"Installed orvella into $HOME/.orvella/bin\"\n"
          "}\n"
          "install_orvella\n";
}

const ServiceDoubleHandlers::RestRegistration installer(
    "GET", "/i", "", [](const ServiceDouble::RecordedRequest &, QJsonObject &) {
        return ServiceDouble::Reply{200, installerScript(), "text/x-shellscript"};
    });

} // namespace
