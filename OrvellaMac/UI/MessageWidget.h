#pragma once

#include "UI/Palette.h"

#include <QMargins>
#include <QPalette>
#include <QWidget>

#include <variant>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// A message shown inline in a screen, pane or card: a symbol in the tint of its type, a title
// and a text that wrap, lines the caller adds under them, trailing actions and an optional
// close button, on a rounded rectangle of the tint at low opacity (or on a card's surface).
// Every banner and notice of the application is one, configured by its type and metrics.
class MessageWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Type { Information, Positive, Warning, Error };
    // What is drawn behind the message: the tint at low opacity, or a card's surface with its border.
    enum class Background { Tinted, Surface };
    // A colour of the palette's members, a fixed colour, or a role of the widget's palette.
    using Tint = std::variant<AdaptiveColor, QColor, QPalette::ColorRole>;

    struct Metrics
    {
        QMargins padding{12, 8, 12, 8}; // around the content, inside the background
        QMargins inset;                 // between the widget's edges and the background
        qreal radius = 10;
        int iconSize = 16;
        int spacing = 8;          // between the symbol, the texts and the actions
        int textSpacing = 2;      // between the title, the text and the added lines
        Qt::Alignment iconAlignment = Qt::AlignTop;
        Qt::Alignment actionAlignment = Qt::AlignTop;
    };

    explicit MessageWidget(Type type = Type::Information, QWidget *parent = nullptr);

    Type type() const { return m_type; }
    // The type's own symbol and tint.
    void setType(Type type);
    // Another symbol than the type's (an empty one shows a dot in the tint).
    void setSymbol(const QString &symbol);
    QString symbol() const { return m_symbol; }
    void setTint(const Tint &tint);
    QColor tintColor() const;
    void setBackground(Background background, const AdaptiveColor &surfaceFill = Palette::wellBackground);
    void setMetrics(const Metrics &metrics);
    const Metrics &metrics() const { return m_metrics; }

    QLabel *iconLabel() const { return m_icon; }
    // The title and text labels exist once set; plain text, wrapping.
    void setTitle(const QString &title);
    void setText(const QString &text);
    QString text() const;
    QLabel *titleLabel() const { return m_title; }
    QLabel *textLabel() const { return m_text; }
    // Cuts the text to this many lines (0: as many as it needs).
    void setMaximumTextLines(int lines);
    // Lines of the caller's own under the title and text.
    QVBoxLayout *bodyLayout() const { return m_body; }
    // A trailing action (a button, a menu, a status text), after the ones added before.
    void addAction(QWidget *action);
    void setCloseButtonVisible(bool visible);
    QToolButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyMetrics();
    void updateIcon();
    void updateTextHeight();
    void retranslateUi();
    QLabel *makeTextLabel(const QString &objectName, int index);

    Type m_type;
    QString m_symbol;
    Tint m_tint;
    Background m_background = Background::Tinted;
    AdaptiveColor m_surfaceFill = Palette::wellBackground;
    Metrics m_metrics;
    int m_maximumTextLines = 0;
    QHBoxLayout *m_row;
    QLabel *m_icon;
    QVBoxLayout *m_texts;
    QVBoxLayout *m_body;
    QHBoxLayout *m_actions;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QToolButton *m_close = nullptr;
};
