#pragma once

#include "Stores/AgentBrand.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The words sessions are shown with wherever they appear: titles, time ranges and the figures
// of the inspectors. Pure functions.
namespace SessionTitles {

// "Claude Code session" / "Codex session".
QString brandSessionTitle(AgentBrand brand);
// The last component of a file path (a trailing "/" ignored).
QString lastPathComponent(const QString &path);

// The inspectors' figures: tokens rounded half away from zero in the compact form, costs as
// "<$0.01" or "$%.2f", durations compact.
QString tokensText(double tokens);
QString costText(double dollars);
QString durationText(qint64 seconds);

} // namespace SessionTitles
