/*
 * Reads the digits by matching the words on the gate's label against the number words of the
 * game's text table, and taps them on the keypad.
 */
#include "playtest/journeys/parent_gate.h"

#include <sstream>

#include "commonui/text/i18n.h"
#include "engine/ui/label.h"
#include "playtest/sight.h"

namespace playtest {

std::vector<int> GateDigits() {
  std::istringstream words(FindObject("Container/Target")->GetComponent<Label>()->text);
  std::vector<int> digits;
  for (std::string word; words >> word;) {
    for (int digit = 0; digit < 10; ++digit) {
      // Words that name no digit are skipped; order and repeats are kept.
      if (commonui::I18N::Get(fmt::format("NUM_{}", digit)) == word) digits.push_back(digit);
    }
  }
  return digits;
}

void TapDigits(Player& player, const std::vector<int>& digits) {
  for (const int digit : digits) {
    player.Tap(fmt::format("Keypad/{}", digit));
    player.Wait(0.3f);
  }
}

}  // namespace playtest
