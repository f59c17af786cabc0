#pragma once

#include <QWidget>

class QAction;
struct SettingsContext;

// The Settings window: the panes' root in a window that takes the selected pane's size and
// closes with Ctrl+W or Escape. It deletes itself when closed; the application's window list
// creates it and holds it weakly.
class SettingsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWindow(SettingsContext &context, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslateUi();

    QAction *m_close;
};
