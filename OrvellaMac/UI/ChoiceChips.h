#pragma once

#include "UI/AgentBrand.h"

#include <QAbstractButton>
#include <QColor>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <vector>

// One chip of a single-choice row: the value it selects, its caption and an optional dot.
struct ChoiceChip
{
    QVariant id;
    QString title;
    std::optional<QColor> dot;
};

// A capsule chip: semibold with a faint fill when on, regular with a border when off.
class ChipButton : public QAbstractButton
{
    Q_OBJECT

public:
    ChipButton(const ChoiceChip &chip, QWidget *parent = nullptr);

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessibleDescription();

    std::optional<QColor> m_dot;
    bool m_isOn = false;
};

// A row of single-choice chips bound to a selection the screen owns. Pressing a chip writes its
// id, even when it is already on; a selection that matches no chip shows every chip off.
class ChoiceChips : public QWidget
{
    Q_OBJECT

public:
    explicit ChoiceChips(std::vector<ChoiceChip> options, QWidget *parent = nullptr);

    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant &selection);
    ChipButton *chip(int index) const { return m_chips.at(size_t(index)); }

    // The agent row: "All" (no brand), "Claude Code", "Codex".
    static ChoiceChips *agentChips(QWidget *parent = nullptr);
    static QVariant agentId(std::optional<AgentBrand> brand);
    // The brand of an agent chip's id; none for "All" and for an id of no agent chip.
    static std::optional<AgentBrand> agentOf(const QVariant &id);

Q_SIGNALS:
    // Emitted on every press, also for the chip that was already on.
    void selectionWritten(const QVariant &selection);

private:
    std::vector<ChoiceChip> m_options;
    std::vector<ChipButton *> m_chips;
    QVariant m_selection;
};
