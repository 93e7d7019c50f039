#pragma once
// One tube of a multi-circuit set: the gas circuit (1 to 3) it belongs to and
// its position (x = row, y = tube within the row).

#include <cstdint>

struct infoQuamboriGas {
    std::int32_t gasCircuit = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};
