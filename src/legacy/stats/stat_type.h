#pragma once

#include <boost/describe/enum.hpp>

namespace legacy {

BOOST_DEFINE_ENUM_CLASS(StatType, None, Attack, AttackSpeed, MoveSpeed, CritChance, CritDamage, Health,
                        FreezeChance, BonusExp, Shield, PercentDamage, Cooldown, Duration, PercentRegenHealth,
                        PercentShield)

} // namespace legacy
