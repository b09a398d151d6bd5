#pragma once

#include <string>

namespace game::coins {

// The stored coin balance ("v_Cash"), 0 when absent.
int balance();
// The balance as the station and store dialogs show it, after a space.
std::string label();
// Adds to the stored balance (a negative amount spends), held to the range of the stored integer
// so a huge balance cannot wrap round to a debt.
void add(int amount);

} // namespace game::coins
