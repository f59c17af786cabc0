#pragma once

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacSheet.h"

#include <functional>

class MacEnvironment;
class QDialog;
class QWidget;

// Builds the view of a main-window sheet: the Open Link sheet, and a titled placeholder for the
// sheets whose features come later. The split view presents the result window-modally.
namespace SheetHost {

QDialog *makeSheet(const MacSheet &sheet, MacEnvironment &environment, std::function<MacNavigator()> navigator,
                  QWidget *parent);
// The placeholder's title for sheets whose views are not built yet.
QString placeholderTitle(const MacSheet &sheet);

} // namespace SheetHost
