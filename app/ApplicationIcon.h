#pragma once
// The program's icon (icon 128), painted here: a small coil with a circuit.

#include <QIcon>

class ApplicationIcon {
public:
    static QIcon Make();
};
