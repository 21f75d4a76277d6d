#pragma once

#include <cstdint>

#include "app/screen.h"
#include "engine/label.h"

namespace lexipond {

// The stored coin balance and the panel that shows it. The panel stands above the screen.
class CoinPurse {
public:
    explicit CoinPurse(Screen& screen);

    // Earns or spends. The balance stops at zero and at the most that can be stored.
    void Change(std::int32_t amount);

private:
    // Brings the label up to date with the stored balance, first storing 0 in place of a negative
    // or absent one.
    void AddCoin();

    Sprite& coinPanel;
    Label& coinLabel;
};

}  // namespace lexipond
