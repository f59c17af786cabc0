#pragma once

#include <QLabel>
#include <QStringList>

// The kit's elided text: a plain-text label held to a number of lines (one unless set). Given less
// room than its text needs, one line is cut with an ellipsis where its elide mode says (at the end
// unless set); several lines wrap at word boundaries and end the last one with an ellipsis,
// instead of cutting the text mid-word or drawing past its edge. A cut text shows the whole text
// as its tooltip (unless it has a tooltip of its own). Its text() stays whole, and a text that fits
// stays selectable where the label lets the user select it. It may be a link: in a link colour,
// reporting a click, or Return or Space while it has focus, through activated(); it opens nothing
// itself, its owner decides what the link may open.
// Its minimum width is a few characters, so a layout can narrow it, and its height is that of the
// lines it draws. Owned by its parent.
class ClampedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClampedLabel(const QString &text = {}, QWidget *parent = nullptr);
    ClampedLabel(const QString &text, Qt::TextElideMode mode, QWidget *parent = nullptr);

    int maximumLineCount() const { return m_maximumLines; }
    void setMaximumLineCount(int lines);
    // Where a single line is cut; several lines always end the last one.
    Qt::TextElideMode elideMode() const { return m_elideMode; }
    void setElideMode(Qt::TextElideMode mode);

    // The last `characters` of a single line are never cut: the line gives up the end of what
    // comes before them instead ("orvella-desk…#1287"). 0 (the default) keeps none.
    void setWholeEnd(int characters);

    // Makes the label a link in `colour`, with a pointing hand and reached by Tab.
    void setLink(const QColor &colour);
    bool isLink() const { return m_isLink; }

    // The lines drawn in `width` (the label's present width when none is given).
    QStringList shownLines(int width = -1) const;
    QString shownText() const { return shownLines().join(QLatin1Char('\n')); }
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // The link was clicked or pressed with Return or Space.
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int textHeight(int lines) const;
    int lineWidth() const;

    int m_maximumLines = 1;
    int m_wholeEnd = 0;
    int m_shownLineCount = 1;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    bool m_isLink = false;
};
