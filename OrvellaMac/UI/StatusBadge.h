#pragma once

#include "UI/Badges.h"

#include <QString>

// A capsule label for a fixed set of states (aliases active or disabled, a team's lead, ...):
// the kind only picks the title, tint and symbol of a CapsuleBadge.
class StatusBadge : public CapsuleBadge
{
    Q_OBJECT

public:
    enum class Kind { Active, Inactive, Disabled, Experimental, Default, Lead, Archived };

    explicit StatusBadge(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    using CapsuleBadge::systemImage;
    using CapsuleBadge::tint;
    using CapsuleBadge::title;
    static QString title(Kind kind);
    static DualColor tint(Kind kind);
    // The symbol drawn before the title; none for most kinds.
    static std::optional<QString> systemImage(Kind kind);

protected:
    std::optional<QString> builtInTitle() const override { return title(m_kind); }

private:
    Kind m_kind;
};
