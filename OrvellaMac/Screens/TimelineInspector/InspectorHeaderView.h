#pragma once

#include "InspectorTexts.h"

#include "UI/VisualColors.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

#include <optional>

class ClampedLabel;
class QLabel;
class SymbolTile;
class WrappingText;

// The colour of a tone for tiles and capsules (both appearances), and resolved for a palette.
DualColor inspectorToneColors(InspectorTexts::Tone tone);
QColor inspectorToneColor(InspectorTexts::Tone tone, const QPalette &palette);
// A text in its tone's colour, taken again when the appearance changes; a primary text keeps the
// colour it inherits, also after a text of another tone.
void tintInspectorText(WrappingText *text, InspectorTexts::Tone tone);

// A compact capsule of a dot and a short text, both in its tint, over the tint's faint fill.
// It keeps its size: the header's title gives way instead.
class StatusCapsule : public QWidget
{
    Q_OBJECT

public:
    explicit StatusCapsule(InspectorTexts::Capsule capsule, QWidget *parent = nullptr);

    const InspectorTexts::Capsule &capsule() const { return m_capsule; }
    void setCapsule(const InspectorTexts::Capsule &capsule);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont capsuleFont() const;

    InspectorTexts::Capsule m_capsule;
};

// The header of a timeline inspector: a symbol tile, the title (two lines at most), a meta
// line with the kind, the time of day and the offset from the session start, and a status
// capsule at the trailing edge. The meta line's tooltip is the full date. Its page makes it once
// and hands it each item's fields; the offset and the capsule hide while an item has none.
class InspectorHeaderView : public QWidget
{
    Q_OBJECT

public:
    struct Fields
    {
        QString title;
        std::optional<QString> kind;
        QDateTime date;
        std::optional<QDateTime> sessionStart;
        std::optional<InspectorTexts::Capsule> status;
        InspectorTexts::Symbol symbol;
    };

    InspectorHeaderView(const Fields &fields, const QLocale &locale, QWidget *parent = nullptr);

    void setFields(const Fields &fields);

    QLabel *titleLabel() const { return m_title; }
    QString title() const { return m_fullTitle; }
    // The text in at most `lines` lines of `width`, the last one cut with "…" when it runs on.
    static QString elidedToLines(const QString &text, const QFont &font, int width, int lines);
    QLabel *metaLabel() const;
    // The meta line's whole text (the label may show it cut).
    QString metaText() const;
    // None while the item shows no offset, or no capsule.
    QLabel *offsetLabel() const;
    StatusCapsule *capsule() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColors();
    void fitTitle();

    QLocale m_locale;
    QString m_fullTitle;
    SymbolTile *m_tile;
    QLabel *m_title;
    ClampedLabel *m_meta;
    QLabel *m_offset;
    StatusCapsule *m_capsule;
};
