#pragma once

#include <QTabWidget>

struct SettingsContext;
class SettingsRouter;

// The Settings window's content: one tab per offered pane, its selection bound to the
// Settings router in both directions. Every pane has a fixed size, and the root asks for the
// selected pane's size only, so a window that fits its content (a fixed-size layout) takes
// the selected pane's size and follows every switch of tabs.
class SettingsRoot : public QTabWidget
{
    Q_OBJECT

public:
    explicit SettingsRoot(SettingsContext &context, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    QWidget *makePane(int index);
    void showRouterPane();

    SettingsContext &m_context;
    SettingsRouter &m_router;
};
