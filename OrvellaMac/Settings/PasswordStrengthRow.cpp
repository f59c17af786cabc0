/*
 * Shows a password's strength as four painted bars with a word label to their right. setStrength
 * stores the level, updates the label's text and colour and the widget's accessible name, then
 * schedules a repaint. paintEvent fills filledBars() bars from the left in the level's colour and
 * draws the rest in a faint placeholder colour.
 */
#include "PasswordStrengthRow.h"

#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int barWidth = 28;
constexpr int barHeight = 4;
constexpr int barGap = 3;
// Four bars and three gaps: 4 × 28 + 3 × 3 = 121 px.
constexpr int barsWidth = 4 * barWidth + 3 * barGap;

} // namespace

PasswordStrengthRow::PasswordStrengthRow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("passwordStrength"));
    // The left margin of 121 + 8 = 129 px keeps the word clear of the bars, which are painted
    // rather than laid out.
    auto *layout = Layouts::row(this, -1, QMargins(barsWidth + 8, 0, 0, 0));
    m_word = new QLabel(this);
    m_word->setObjectName(QStringLiteral("strengthWord"));
    m_word->setTextFormat(Qt::PlainText);
    layout->addWidget(m_word);
    layout->addStretch(1);
    setStrength(PasswordStrength::TooShort);
}

void PasswordStrengthRow::setStrength(PasswordStrength strength)
{
    m_strength = strength;
    m_word->setText(word());
    QPalette palette = m_word->palette();
    palette.setColor(QPalette::WindowText, levelColor());
    m_word->setPalette(palette);
    setAccessibleName(word());
    update();
}

int PasswordStrengthRow::filledBars() const
{
    switch (m_strength) {
    case PasswordStrength::TooShort: return 0;
    case PasswordStrength::Weak: return 1;
    case PasswordStrength::Fair: return 2;
    // No level fills exactly three bars: fair fills two and strong fills all four.
    case PasswordStrength::Strong: return 4;
    }
    return 0;
}

QString PasswordStrengthRow::word() const
{
    switch (m_strength) {
    case PasswordStrength::TooShort: return tr("Too short");
    case PasswordStrength::Weak: return tr("Weak");
    case PasswordStrength::Fair: return tr("Fair");
    case PasswordStrength::Strong: return tr("Strong");
    }
    return {};
}

QColor PasswordStrengthRow::levelColor() const
{
    switch (m_strength) {
    case PasswordStrength::TooShort: return QColor(0xFF, 0x3B, 0x30);
    case PasswordStrength::Weak: return QColor(0xFF, 0x95, 0x00);
    case PasswordStrength::Fair: return QColor(0xE6, 0xB8, 0x00);
    case PasswordStrength::Strong: return QColor(0x34, 0xC7, 0x59);
    }
    return {};
}

void PasswordStrengthRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor empty = palette().color(QPalette::PlaceholderText);
    empty.setAlphaF(0.2f);
    // The bars are centred vertically in whatever height the row gets.
    const qreal top = (height() - barHeight) / 2.0;
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(i < filledBars() ? levelColor() : empty);
        // Bar i starts at i × 31 px; for example, the last bar starts at 93 and ends at 121.
        painter.drawRoundedRect(QRectF(i * (barWidth + barGap), top, barWidth, barHeight), 2, 2);
    }
}

#include "moc_PasswordStrengthRow.cpp"
