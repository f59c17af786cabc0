#pragma once

class MenuFocusedValues;
class QWidget;

// Copies the session commands that the workspace in `window` publishes into the window's menu
// values, now and whenever they change, so the Session menu and the timeline filters act on it.
void followSessionCommands(QWidget *window, MenuFocusedValues *values);
