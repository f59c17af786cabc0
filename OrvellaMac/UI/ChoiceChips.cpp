/*
 * ChipButton is a capsule button, painted by hand with an optional colour dot and a bold title
 * while on. ChoiceChips builds one chip per option in a row and tracks the selection by QVariant
 * id. A click sets the selection and then emits selectionWritten; setSelection on its own emits
 * nothing. agentChips builds the All, Claude Code and Codex set.
 */
#include "ChoiceChips.h"

#include "Layouts.h"
#include "Palette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

ChipButton::ChipButton(const ChoiceChip &chip, QWidget *parent)
    : QAbstractButton(parent)
    , m_dot(chip.dot)
{
    setObjectName(QStringLiteral("chip"));
    setText(chip.title);
    setCursor(Qt::PointingHandCursor);
    // Sets the initial font weight and accessible description.
    setOn(false);
}

void ChipButton::setOn(bool on)
{
    m_isOn = on;
    QFont chipFont = font();
    // The weight changes the text width, so updateGeometry asks the layout for the new size hint.
    chipFont.setWeight(on ? QFont::DemiBold : QFont::Normal);
    setFont(chipFont);
    updateAccessibleDescription();
    updateGeometry();
    update();
}

void ChipButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateAccessibleDescription();
}

void ChipButton::updateAccessibleDescription()
{
    // "selected" is spoken only while on; otherwise the description is empty.
    setAccessibleDescription(m_isOn ? tr("selected") : QString());
}

QSize ChipButton::sizeHint() const
{
    const int dot = m_dot ? 12 : 0;
    // 12 px of padding on each side, plus 12 for a dot (6 px dot and 6 px gap); the height is
    // fixed at 26.
    return QSize(fontMetrics().horizontalAdvance(text()) + 24 + dot, 26);
}

void ChipButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on pixel centres.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor text = palette().color(QPalette::WindowText);
    // On: a 10% fill of the text colour and no border. Off: a border only, and the text at 60%
    // alpha.
    if (m_isOn) {
        QColor fill = text;
        fill.setAlphaF(0.1f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
    } else {
        painter.setPen(QPen(Palette::controlBorder.resolved(palette()), 1));
        painter.setBrush(Qt::NoBrush);
        text.setAlphaF(0.6f);
    }
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    qreal x = 12;
    if (m_dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_dot);
        // A 6 px dot, centred vertically; the text then starts 12 px further right.
        painter.drawEllipse(QRectF(x, height() / 2.0 - 3, 6, 6));
        x += 12;
    }
    painter.setPen(text);
    painter.drawText(QRectF(x, 0, width() - x - 12, height()), Qt::AlignVCenter | Qt::AlignLeft, this->text());
}

ChoiceChips::ChoiceChips(std::vector<ChoiceChip> options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("choiceChips"));
    auto *row = Layouts::row(this, 6);
    for (const ChoiceChip &option : m_options) {
        auto *chip = new ChipButton(option, this);
        const QVariant id = option.id;
        // Each chip captures its own id by value.
        connect(chip, &QAbstractButton::clicked, this, [this, id] {
            setSelection(id);
            Q_EMIT selectionWritten(id);
        });
        row->addWidget(chip);
        m_chips.push_back(chip);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChoiceChips::setSelection(const QVariant &selection)
{
    m_selection = selection;
    // Relies on m_chips and m_options sharing one order, as both are filled in one loop. An id
    // that matches no option turns every chip off.
    for (size_t i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setOn(m_options[i].id == selection);
}

QVariant ChoiceChips::agentId(std::optional<AgentBrand> brand)
{
    // An agent's id is its display name; no agent gives an empty QString.
    return brand ? QVariant(AgentBrands::displayName(*brand)) : QVariant(QString());
}

std::optional<AgentBrand> ChoiceChips::agentOf(const QVariant &id)
{
    // Only these two brands are checked; any other id gives none.
    for (AgentBrand brand : {AgentBrand::claude, AgentBrand::codex}) {
        if (id == agentId(brand))
            return brand;
    }
    return std::nullopt;
}

ChoiceChips *ChoiceChips::agentChips(QWidget *parent)
{
    // The dot colours are resolved once against the parent's palette, or the default palette when
    // there is no parent.
    const QPalette palette = parent ? parent->palette() : QPalette();
    auto *chips = new ChoiceChips({{agentId(std::nullopt), tr("All"), std::nullopt},
                                   {agentId(AgentBrand::claude), QStringLiteral("Claude Code"),
                                    AgentBrands::markColor(AgentBrand::claude).resolved(palette)},
                                   {agentId(AgentBrand::codex), QStringLiteral("Codex"),
                                    AgentBrands::markColor(AgentBrand::codex).resolved(palette)}},
                                  parent);
    chips->setAccessibleName(tr("Agent"));
    // Starts with All selected, without emitting selectionWritten.
    chips->setSelection(agentId(std::nullopt));
    return chips;
}

#include "moc_ChoiceChips.cpp"
