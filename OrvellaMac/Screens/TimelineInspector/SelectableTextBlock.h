#pragma once

#include "InspectorTexts.h"

#include <QFrame>

class QLabel;
class QScrollArea;
class WrappingText;

// One long text (a prompt, a response, an error) in a framed inset box: selectable, as tall as
// the text up to 280 points and scrolling beyond; its context menu copies the whole text.
class SelectableTextBlock : public QFrame
{
    Q_OBJECT

public:
    static constexpr int maximumHeight = 280;

    SelectableTextBlock(QString text, InspectorTexts::Tone tint, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Another text in the same block (an inspector handed the next item), shown from its top.
    void setText(const QString &text);
    QLabel *label() const;
    QScrollArea *scrollArea() const { return m_scroll; }

    // As tall as the text wrapped at `width`, between one line and maximumHeight.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
    QScrollArea *m_scroll;
    WrappingText *m_label;
};
