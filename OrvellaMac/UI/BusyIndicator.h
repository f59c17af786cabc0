#pragma once

#include <QTimer>
#include <QWidget>

// The small indeterminate progress indicator: a ring of spokes whose bright spoke turns while
// the indicator is on screen. Its timer runs only while it is visible, so a hidden indicator
// (or one inside a hidden sheet) costs nothing. Owned by the view that shows it.
class BusyIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spokeCount = 12;

    explicit BusyIndicator(int diameter = 16, QWidget *parent = nullptr);

    bool isAnimating() const { return m_timer.isActive(); }
    // The spoke drawn brightest, 0 to spokeCount - 1.
    int phase() const { return m_phase; }
    // One step of the turn; the timer calls it, tests call it to step without waiting.
    void advance();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static QString defaultAccessibleName();

    int m_diameter;
    QString m_ownAccessibleName;
    int m_phase = 0;
    QTimer m_timer;
};
