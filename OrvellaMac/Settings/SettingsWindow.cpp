#include "SettingsWindow.h"

#include "SettingsRoot.h"

#include <QAction>
#include <QKeyEvent>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(SettingsContext &context, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    // The window takes the selected pane's fixed size and follows every switch of tabs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new SettingsRoot(context, this));

    // The main window's menu bar does not reach this window, so it carries its own Close.
    m_close = new QAction(this);
    QAction *close = m_close;
    close->setObjectName(QStringLiteral("closeSettingsAction"));
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    retranslateUi();
}

void SettingsWindow::retranslateUi()
{
    setWindowTitle(tr("Settings"));
    m_close->setText(tr("Close"));
}

void SettingsWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void SettingsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape reaches the window only when the focused control has no use for it (an open
    // popup or an editor in a table takes it first).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_SettingsWindow.cpp"
