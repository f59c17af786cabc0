#pragma once

#include <QLabel>
#include <QStringList>

// A plain-text label held to a number of lines (one unless set): given less room than its text
// needs it wraps at word boundaries up to that many lines and ends the last one with an ellipsis,
// instead of cutting the text mid-word or drawing past its edge, and then shows the whole text as
// its tooltip (unless it has a tooltip of its own). Its text() stays whole, unlike ElidedLabel's,
// and a text that fits stays selectable where the label lets the user select it.
// Its minimum width is a few characters, so a layout can narrow it, and its height is that of the
// lines it draws. Owned by its parent.
class ClampedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClampedLabel(const QString &text = {}, QWidget *parent = nullptr);

    int maximumLineCount() const { return m_maximumLines; }
    void setMaximumLineCount(int lines);

    // The lines drawn in `width` (the label's present width when none is given).
    QStringList shownLines(int width = -1) const;
    QString shownText() const { return shownLines().join(QLatin1Char('\n')); }
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    int textHeight(int lines) const;

    int m_maximumLines = 1;
    int m_shownLineCount = 1;
};
