#pragma once

/// Chance from one generator that is seeded from the wall clock at its first use. Main thread only.
namespace RandNumber {

/// Seeds the generator anew from the local time.
void ResetRandom();

/// Equal bounds give that number. Throws `std::out_of_range` when they are the wrong way round.
int Random(int inclusiveMin, int exclusiveMax);

float Random(float inclusiveMin, float inclusiveMax);

float Random01();

} // namespace RandNumber
