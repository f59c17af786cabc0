/*
 * Maps each badge kind to a translated title, a tint and an optional symbol, and hands all three
 * to CapsuleBadge when the badge is built, so the kind fixes the look for the badge's whole life.
 * The static mappings are public, so other code can give a kind the same title and tint without
 * making a widget. Tints come from the kit's shared colours, except three fixed colours for
 * Active, Disabled and Lead.
 */
#include "StatusBadge.h"

namespace {
// The fixed green, red and gold of the states that are not in the kit's palette.
const QColor kGreen = QColor(0x34, 0xC7, 0x59);
const QColor kRed = QColor(0xFF, 0x3B, 0x30);
const QColor kAccentGold = QColor::fromRgbF(0.99f, 0.72f, 0.07f);
} // namespace

// The base is built before m_kind is set, which is why it takes its values from the static
// mappings and not from the member.
StatusBadge::StatusBadge(Kind kind, QWidget *parent)
    : CapsuleBadge(title(kind), tint(kind), systemImage(kind), parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("statusBadge"));
}

QString StatusBadge::title(Kind kind)
{
    switch (kind) {
    // The disambiguation strings keep these two words separate from other translations of the same
    // English word.
    case Kind::Active: return tr("Active", "switched on");
    case Kind::Inactive: return tr("Inactive", "switched off");
    case Kind::Disabled: return tr("Disabled");
    case Kind::Experimental: return tr("Experimental");
    case Kind::Default: return tr("Default");
    case Kind::Lead: return tr("Lead");
    case Kind::Archived: return tr("Archived");
    }
    // This is reached only for a value outside the enum's members, and it gives an empty title.
    return {};
}

DualColor StatusBadge::tint(Kind kind)
{
    switch (kind) {
    case Kind::Active: return DualColor::fixed(kGreen);
    case Kind::Disabled: return DualColor::fixed(kRed);
    case Kind::Experimental: return VisualColors::warning();
    case Kind::Default: return VisualColors::accent();
    case Kind::Lead: return DualColor::fixed(kAccentGold);
    case Kind::Inactive:
    // Inactive and Archived share the same tint; only Archived's symbol tells them apart.
    case Kind::Archived: return VisualColors::secondary();
    }
    return VisualColors::secondary();
}

std::optional<QString> StatusBadge::systemImage(Kind kind)
{
    if (kind == Kind::Archived)
        return QStringLiteral("archivebox");
    return std::nullopt;
}

#include "moc_StatusBadge.cpp"
