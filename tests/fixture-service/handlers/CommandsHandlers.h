#pragma once

#include <QtGlobal>

namespace CommandsHandlers {

// How many commands the history of doubles built from now on holds (1234 unless set); never
// fewer than the fixtures' own. The copies beyond them are made the same way each time, so a
// given count always gives the same history.
void setCommandCount(qsizetype count);

} // namespace CommandsHandlers
