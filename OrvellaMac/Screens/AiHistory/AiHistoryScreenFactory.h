#pragma once

#include <QWidget>

#include <functional>

class AiQueryHistoryStore;
class MacEnvironment;
class MacNavigator;
class SceneStorage;

// How the main window builds the AI query history page and a query's detail page for their
// store host: the one store the registry keeps under "aiQueryHistory", and the screens over it.
namespace AiHistoryScreens {

using Navigator = std::function<MacNavigator()>;

std::function<AiQueryHistoryStore *()> makeStore(MacEnvironment &environment);
// The page keeps its columns and inspector in the window's `scene`.
std::function<QWidget *(AiQueryHistoryStore &)> historyContent(MacEnvironment &environment, Navigator navigator,
                                                               const SceneStorage &scene);
std::function<QWidget *(AiQueryHistoryStore &)> detailContent(MacEnvironment &environment, qint64 id);

} // namespace AiHistoryScreens
