#pragma once

#include "LocalSetupService.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

// What the set-up views show, derived from LocalSetupService on every redraw by ordered rules
// (the first that holds wins). Pure functions of the service's state; the views own nothing.
namespace SetupPresentation {

enum class HeroBadge { attention, working, success, failure };
enum class NoticeTint { failure, accent, warning };

struct Notice
{
    QString systemImage;
    NoticeTint tint = NoticeTint::accent;
    QString title;
    // Second line (the failure's text); empty when the notice has one line.
    QString detail;
    bool operator==(const Notice &) const = default;
};

QString title(const LocalSetupService &setup);
QString subtitle(const LocalSetupService &setup);
HeroBadge heroBadge(const LocalSetupService &setup);
QString primaryButtonTitle(const LocalSetupService &setup);
std::optional<Notice> statusNotice(const LocalSetupService &setup);
// The first failed step, if any.
const LocalSetup::Step *failedStep(const LocalSetupService &setup);

// One row of the step rail.
struct RailItem
{
    enum class Status { pending, running, done, skipped, attention, failed };
    LocalSetup::StepID id;
    QString detail;
    Status status;
    bool operator==(const RailItem &) const = default;
};
std::vector<RailItem> railItems(const LocalSetupService &setup, bool isSignedIn);

// A command of the manual set-up, to copy and run in a terminal.
struct ManualCommand
{
    QString title;
    QString command;
};
std::vector<ManualCommand> manualCommands(const QUrl &webBase);

// Starts x-terminal-emulator, else $TERMINAL; does nothing when neither starts.
void openTerminalApp();

// The eight lines for a support request, from the last check's report. `system` is the
// operating system's pretty name, the second line as it stands.
QString diagnosticsText(const LocalSetup::Report &report, const QString &version, const QString &build,
                        const QString &system);

} // namespace SetupPresentation
