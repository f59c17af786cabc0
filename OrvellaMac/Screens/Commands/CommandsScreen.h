#pragma once

#include "CommandsEnvironment.h"
#include "CommandsView.h"

#include <QPointer>
#include <QWidget>


// The screen of the Commands sidebar item: finds the account's commands store in the registry
// ("commands") and shows the command history over it, built anew whenever the registry drops
// its stores (another account), so no view state outlives its store.
class CommandsScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CommandsScreen(CommandsEnvironment environment, QWidget *parent = nullptr);

    CommandsView *view() const { return m_view; }

private:
    void rebuild();

    CommandsEnvironment m_environment;
    QPointer<CommandsView> m_view;
};
