#pragma once
// The print options the application profile remembers, section "Opzioni":
// the printed coil height ("Altezza") and its distance from the top of the
// page ("Distanza"), both in 1/2900 of the printable height.

class PrintProfile {
public:
    static constexpr int kDefaultHeight = 900;
    static constexpr int kDefaultTopDistance = 1900;

    // "Altezza", 900 when the profile has none.
    static int Height();
    // "Distanza", 1900 when the profile has none.
    static int TopDistance();
    // Writes "Altezza", then "Distanza".
    static void Write(int height, int topDistance);
};
