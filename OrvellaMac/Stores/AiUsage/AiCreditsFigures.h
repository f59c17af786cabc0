#pragma once

#include "AiUsageData.h"

// The figures of the credits card, computed from the balance. Pure; the card only draws them.
struct AiCreditsFigures
{
    // The colours the card picks by the figures; the view maps them to the palette.
    enum class Tint { Green, Red, Amber, Indigo };

    static constexpr double defaultQuota = 800;

    double quota = 0;        // the monthly quota, or 800 when the service gives none
    double remaining = 0;    // quota less used; may be negative
    double available = 0;    // what is left of the quota plus the bonus, neither below zero
    double usedShown = 0;    // used, held between 0 and the quota
    double barFraction = 0;  // used shown over the quota
    double bonusShown = 0;   // the bonus, not below zero
    Tint headlineTint = Tint::Green; // red below 10 available
    Tint barTint = Tint::Indigo;

    static AiCreditsFigures from(const AiCreditBalance &balance);
};
