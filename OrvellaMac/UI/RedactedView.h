#pragma once

#include <QWidget>

// Shows a placeholder widget in redacted form: its texts and images are covered by neutral
// blocks of their size, it takes no pointer input, and assistive technologies see one element
// labelled "Loading". Used for loading skeletons.
class RedactedView : public QWidget
{
    Q_OBJECT

public:
    explicit RedactedView(QWidget *placeholder, QWidget *parent = nullptr);

    QWidget *placeholder() const { return m_placeholder; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_placeholder;
    QWidget *m_cover;
};
