#pragma once
// The print options the application profile remembers, section "Opzioni":
// the printed coil height ("Altezza") and its distance from the top of the
// page ("Distanza"), both in 1/2900 of the printable height, so from 1 to
// 2900: a value outside leaves the printed page blank.

class PrintProfile {
public:
    static constexpr int kDefaultHeight = 900;
    static constexpr int kDefaultTopDistance = 1900;
    static constexpr int kMinSteps = 1;
    static constexpr int kMaxSteps = 2900;

    static bool InRange(int steps) { return steps >= kMinSteps && steps <= kMaxSteps; }

    // "Altezza"; 900 when the profile has none, or one out of range.
    static int Height();
    // "Distanza"; 1900 when the profile has none, or one out of range.
    static int TopDistance();
    // Writes "Altezza", then "Distanza".
    static void Write(int height, int topDistance);
};
