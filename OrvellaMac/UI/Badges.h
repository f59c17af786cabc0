#pragma once

#include "UI/VisualColors.h"

#include <QLabel>
#include <QWidget>

#include <optional>

class QPainter;

// A tinted capsule with an optional leading symbol and a one-line title. A neutral tint
// (the secondary colour) gets a faint fill and a hairline border instead of a tinted fill.
class CapsuleBadge : public QWidget
{
    Q_OBJECT

public:
    CapsuleBadge(QString title, DualColor tint, std::optional<QString> systemImage = std::nullopt, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    DualColor tint() const { return m_tint; }
    std::optional<QString> systemImage() const { return m_systemImage; }
    bool isNeutral() const { return isNeutralTint(m_tint); }
    void setTitle(const QString &title);
    void setTint(const DualColor &tint, const std::optional<QString> &systemImage);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The capsule drawn without a widget, as item delegates paint it in a cell.
    static bool isNeutralTint(const DualColor &tint) { return tint == VisualColors::secondary(); }
    // The badge's own type: `base` at 11 pixels, semibold.
    static QFont badgeFont(const QFont &base);
    static QSize capsuleSize(const QFont &base, const QString &title, bool hasSymbol);
    // Paints the capsule in `capsule`, resolving the tint for `palette`. On a selected row the
    // tint would vanish into the selection's colour (blue on blue): the capsule takes the
    // selection's text colour there, light and dark.
    static void paintCapsule(QPainter &painter, const QRectF &capsule, const QFont &base, const QPalette &palette,
                             const QString &title, const DualColor &tint, const std::optional<QString> &systemImage,
                             bool onSelection = false);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The title in the current language for a badge whose title is its own; a caller's title
    // is none and stays as given.
    virtual std::optional<QString> builtInTitle() const { return std::nullopt; }

private:
    QString m_title;
    DualColor m_tint;
    std::optional<QString> m_systemImage;
};

// A symbol with an optional text beside it, both in one colour.
class GlyphLabel : public QWidget
{
    Q_OBJECT

public:
    GlyphLabel(QString systemImage, QString text, DualColor color, QWidget *parent = nullptr);

    QString systemImage() const { return m_systemImage; }
    QString text() const { return m_text; }
    void setGlyph(const QString &systemImage, const QString &text, const DualColor &color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_systemImage;
    QString m_text;
    DualColor m_color;
};

// The fixed badges of the kit.
class DefaultBadge : public CapsuleBadge
{
    Q_OBJECT

public:
    explicit DefaultBadge(QWidget *parent = nullptr);

protected:
    std::optional<QString> builtInTitle() const override;
};

class ArchivedBadge : public CapsuleBadge
{
    Q_OBJECT

public:
    explicit ArchivedBadge(QWidget *parent = nullptr);

protected:
    std::optional<QString> builtInTitle() const override;
};

// A team member's role: known roles by their title, others with each word capitalised; only
// members are neutral.
class RoleBadge : public CapsuleBadge
{
    Q_OBJECT

public:
    explicit RoleBadge(const QString &role, QWidget *parent = nullptr);

protected:
    std::optional<QString> builtInTitle() const override;

private:
    QString m_role;
};

// "Experimental" in a warning capsule, or compactly as a flask symbol with that help text.
class ExperimentalBadge : public QWidget
{
    Q_OBJECT

public:
    explicit ExperimentalBadge(bool isCompact, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    CapsuleBadge *m_capsule = nullptr;
};

// One of two outcomes as a capsule, a symbol with its title, or the symbol alone; a failure's
// detail is its help text.
class OutcomeBadge : public QWidget
{
    Q_OBJECT

public:
    enum class Style { capsule, label, symbol };

    OutcomeBadge(bool isSuccess, Style style, const QString &successTitle, const QString &failureTitle,
                 const std::optional<QString> &failureDetail, QWidget *parent = nullptr);

    // Shows another outcome in the same badge.
    void setOutcome(bool isSuccess, const QString &successTitle, const QString &failureTitle,
                    const std::optional<QString> &failureDetail);

private:
    Style m_style;
    // One of the two, by style.
    CapsuleBadge *m_capsule = nullptr;
    GlyphLabel *m_glyph = nullptr;
};

// A relative change as "↑ 12%" in the success colour or "↓ 13%" in the danger colour, which
// follows the appearance (TextTint).
class TrendText : public QLabel
{
    Q_OBJECT

public:
    explicit TrendText(double change, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    double m_change;
};

// A model's name with its provider's mark or family symbol before it.
class AiModelLabel : public QWidget
{
    Q_OBJECT

public:
    AiModelLabel(const QString &name, double markSize, bool showsProvider, QWidget *parent = nullptr);
};
