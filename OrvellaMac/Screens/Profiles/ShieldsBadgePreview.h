#pragma once

#include "Stores/Profiles/EmbedBadge.h"

#include <QWidget>

// How an embeddable badge looks in a README: a grey label part and a blue (or, without data,
// light grey) message part, 20 × scale points high. Fixed at its ideal size.
class ShieldsBadgePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr QRgb labelBackground = 0xFF555555;
    static constexpr QRgb valueBackground = 0xFF007EC6;
    static constexpr QRgb emptyBackground = 0xFF9F9F9F;

    ShieldsBadgePreview(EmbedBadgePreview preview, double scale, QWidget *parent = nullptr);

    const EmbedBadgePreview &preview() const { return m_preview; }
    // The message text, or three bullets when the app has no value.
    QString messageText() const;
    QColor messageBackground() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;
    int partWidth(const QString &text) const;

    EmbedBadgePreview m_preview;
    double m_scale;
};
