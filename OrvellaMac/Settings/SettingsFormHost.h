#pragma once

#include <functional>

class StoreHostBase;
class QWidget;

// A pane's form that shows no registry stores but still follows the interface language: it is
// built in a store host whose registry never changes account, so the form is built again (with
// what the user had scrolled, typed and chosen) for a new language, and for nothing else. The
// host is a child of `owner` and fills it; `build` runs now and for every new language.
namespace SettingsFormHost {

StoreHostBase *create(QWidget *owner, std::function<QWidget *()> build);

} // namespace SettingsFormHost
