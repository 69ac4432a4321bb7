#pragma once

namespace grim {

// The upgrades bought. A negative number, as a save without one has, is reset to 0.
int DarkAngelLevel();
// Each upgrade doubles it.
double WithDarkAngel(double amount);

}  // namespace grim
