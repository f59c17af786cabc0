#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// A capsule label for a fixed set of states (aliases active or disabled, a team's lead, ...).
class StatusBadge : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Active, Inactive, Disabled, Experimental, Default, Lead, Archived };

    explicit StatusBadge(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    static QString title(Kind kind);
    static QColor tint(Kind kind, const QPalette &palette);
    // The symbol drawn before the title; empty for none.
    static QString systemImage(Kind kind);

    // Paints a capsule with the title in the tint, vertically centred at the left of `rect`;
    // returns its width.
    static int paint(QPainter &painter, const QRect &rect, const QString &title, const QColor &tint,
                     const QString &systemImage = {});
    static QSize capsuleSize(const QFontMetrics &metrics, const QString &title, bool hasSymbol);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
};
