#pragma once

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacSheet.h"

#include <functional>

class MacEnvironment;
class QDialog;
class QWidget;

// Builds the view of a main-window sheet. The split view presents the result window-modally.
namespace SheetHost {

QDialog *makeSheet(const MacSheet &sheet, MacEnvironment &environment, std::function<MacNavigator()> navigator,
                  QWidget *parent);

} // namespace SheetHost
