#include "play/coin_purse.h"

#include <string>

#include "app/play_state.h"
#include "play/board.h"

namespace lexipond {

CoinPurse::CoinPurse(Screen& screen)
    : coinPanel(screen.AddSprite("Coin_BG.png", {.at = {505, 108000}, .depth = kButtonDepth})),
      coinLabel(AddLabel(coinPanel, "", {.size = 35, .at = {119, 34}})) {
    AddCoin();
}

void CoinPurse::Change(std::int32_t amount) {
    // From the balance on disk, which another game may have changed.
    Director::Get().settings.ChangeInt(kCoinKey, {.add = amount, .least = 0});
    AddCoin();
}

void CoinPurse::AddCoin() { coinLabel.SetText(std::to_string(ClampSettingAtZero(kCoinKey))); }

}  // namespace lexipond
