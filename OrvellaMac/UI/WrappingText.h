#pragma once

#include <QLabel>

#include <memory>
#include <utility>
#include <vector>

class QTextLayout;
struct DualColor;

// A plain text that always shows whole: it wraps at word boundaries (in Japanese, Korean and
// Chinese where the language breaks lines: between phrases, never inside a date) and breaks a word
// wider than its line anywhere (an id, a hash, a long path segment), and its height follows the
// wrapped lines. Selectable by mouse and keyboard, copying exactly its text. Its text may take a
// tint that follows the appearance. It stays a QLabel, so text(), fonts, palette roles and
// accessibility work as for any label; its parent owns it.
class WrappingText : public QLabel
{
    Q_OBJECT

public:
    explicit WrappingText(const QString &text = {}, QWidget *parent = nullptr);
    ~WrappingText() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // The selected part of the text, exactly as given. QLabel's own selection functions do not
    // see this selection: use these.
    QString selection() const;
    void select(int start, int length);
    void selectWhole();

    // The text as it is laid out `width` pixels wide, one string per line.
    QStringList lines(int width) const;

    // The text in `tint`, resolved again when the appearance changes (TextTint).
    void setTint(const DualColor &tint);
    // Back to the text colour the label inherits.
    void clearTint();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Lays the text out in `width` pixels and returns the height of its lines.
    int layOut(int width) const;
    // Whether the text, font, alignment or direction changed since the last layout.
    bool isStale() const;
    // The height of the lines at `width`, kept for the last few widths: a layout pass asks for
    // the height at several widths, and each new width lays the whole text out again.
    int measuredHeight(int width) const;
    QRect textRect() const;
    // The offset of the laid-out lines inside the widget, after the vertical alignment.
    QPointF textOrigin() const;
    int positionAt(const QPointF &point) const;
    bool selectableByMouse() const;
    bool selectableByKeyboard() const;
    void setCursorPosition(int position, bool keepAnchor);
    // To the clipboard, or to the primary selection where the system has one.
    void copySelection(bool primary) const;

    std::unique_ptr<QTextLayout> m_layout;
    // What the layout was made from; a change to any of them makes it again.
    mutable QString m_laidText;
    mutable QFont m_laidFont;
    mutable Qt::Alignment m_laidAlignment;
    mutable Qt::LayoutDirection m_laidDirection = Qt::LayoutDirectionAuto;
    mutable int m_laidWidth = -1;
    mutable int m_laidHeight = 0;
    static constexpr std::size_t kKeptHeights = 4;
    mutable std::vector<std::pair<int, int>> m_heights; // width, height; for the laid-out text
    // Where the current language lets the text's lines break; empty: wherever Qt breaks them.
    mutable QList<int> m_breaks;
    // A new text drops the selection, whenever it is first laid out.
    mutable int m_anchor = 0;
    mutable int m_cursor = 0;
    bool m_dragging = false;
};
