#pragma once

#include <boost/describe/enum.hpp>

/// The kinds of pooled piece. The first 19 have the numbers of `BarType`, so a bar's type is its pool key.
BOOST_DEFINE_ENUM_CLASS(PoolInstanceType, RectangleBar, SmallCircleBar, BigCircleBar, SmallLShapedBar,
                        BigLShapedBar, UShapedBar, MShapedBar, MushroomShapedBar, CrossShapedBar,
                        Level5FaceBar, Level5MouthBar, Level15BodyBar, Level15EarBar, Level15MouthBar,
                        Level15ArmBar, Level25BodyBar, Level25ArmBar, Level25MouthBar, Level25BottomBar,
                        Screw, HoleKey, HoleLock, BombComponent, RewardedHole, ExplosionFx, TapFx,
                        ScrewDriverFx)
