#pragma once

#include <QLabel>
#include <QStringList>

// A plain-text label that wraps its text at word boundaries onto at most a given number of lines
// at its width, ending the last line with an ellipsis when the text runs on. It asks its layout
// for the height of the lines it shows. Owned by its parent widget.
class LineCappedLabel : public QLabel
{
    Q_OBJECT

public:
    LineCappedLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    const QString &fullText() const { return m_fullText; }
    void setFullText(const QString &text);

    // The lines `text` takes in `font` at `width`, at most `maxLines`; line breaks in the text
    // count as spaces.
    static QStringList cappedLines(const QString &text, const QFont &font, int width, int maxLines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();

    QString m_fullText;
    int m_maxLines;
    bool m_sized = false;
};
