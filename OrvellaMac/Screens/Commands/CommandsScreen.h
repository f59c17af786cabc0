#pragma once

#include "CommandsEnvironment.h"

#include "App/Model/SceneStorage.h"
#include "UI/StoreHost.h"

#include <optional>

class CommandsView;

// The screen of the Commands sidebar item: the command history over the account's commands
// store ("commands"), built anew by the store host whenever the registry drops its stores
// (another account), so no view state outlives its store.
class CommandsScreen : public StoreHostBase
{
    Q_OBJECT

public:
    // `scene` is the window's storage, where the view keeps its columns and inspector (none: not kept).
    CommandsScreen(CommandsEnvironment environment, std::optional<SceneStorage> scene, QWidget *parent = nullptr);

    CommandsView *view() const;

Q_SIGNALS:
    // The empty history's "Set Up This Computer…".
    void setUpThisMacRequested();
    // The empty history's "Open Docs".
    void openDocsRequested();
};
