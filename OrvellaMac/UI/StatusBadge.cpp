#include "StatusBadge.h"

#include "Palette.h"
#include "SymbolIcon.h"

#include <QPainter>

namespace {
// The gold accent of paid-tier and lead marks.
const QColor kAccentGold = QColor::fromRgbF(0.99f, 0.72f, 0.07f);
} // namespace

StatusBadge::StatusBadge(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("statusBadge"));
    setAccessibleName(title(kind));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setWeight(QFont::DemiBold);
    setFont(small);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString StatusBadge::title(Kind kind)
{
    switch (kind) {
    case Kind::Active: return tr("Active");
    case Kind::Inactive: return tr("Inactive");
    case Kind::Disabled: return tr("Disabled");
    case Kind::Experimental: return tr("Experimental");
    case Kind::Default: return tr("Default");
    case Kind::Lead: return tr("Lead");
    case Kind::Archived: return tr("Archived");
    }
    return {};
}

QColor StatusBadge::tint(Kind kind, const QPalette &palette)
{
    switch (kind) {
    case Kind::Active: return QColor(0x34, 0xC7, 0x59);
    case Kind::Disabled: return QColor(0xFF, 0x3B, 0x30);
    case Kind::Experimental: return Palette::warning.resolved(palette);
    case Kind::Default: return palette.color(QPalette::Highlight);
    case Kind::Lead: return kAccentGold;
    case Kind::Inactive:
    case Kind::Archived: return palette.color(QPalette::PlaceholderText);
    }
    return {};
}

QString StatusBadge::systemImage(Kind kind)
{
    return kind == Kind::Archived ? QStringLiteral("archivebox") : QString();
}

QSize StatusBadge::capsuleSize(const QFontMetrics &metrics, const QString &title, bool hasSymbol)
{
    const int symbol = hasSymbol ? metrics.height() + 3 : 0;
    return QSize(metrics.horizontalAdvance(title) + symbol + 14, metrics.height() + 4);
}

int StatusBadge::paint(QPainter &painter, const QRect &rect, const QString &title, const QColor &tint,
                       const QString &systemImage)
{
    const QSize size = capsuleSize(painter.fontMetrics(), title, !systemImage.isEmpty());
    const QRectF capsule(rect.left(), rect.top() + (rect.height() - size.height()) / 2.0, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = tint;
    fill.setAlphaF(0.15f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    QRectF text = capsule.adjusted(7, 0, -7, 0);
    if (!systemImage.isEmpty()) {
        const int symbolSize = painter.fontMetrics().height();
        painter.drawPixmap(QPointF(text.left(), capsule.top() + 2), SymbolIcon::pixmap(systemImage, symbolSize, tint));
        text.setLeft(text.left() + symbolSize + 3);
    }
    painter.setPen(tint);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.restore();
    return size.width();
}

QSize StatusBadge::sizeHint() const
{
    return capsuleSize(fontMetrics(), title(m_kind), !systemImage(m_kind).isEmpty());
}

void StatusBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), title(m_kind), tint(m_kind, palette()), systemImage(m_kind));
}
