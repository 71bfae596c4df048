// The window system's keyboard at one moment, as the X server describes it:
// which keysyms each key code carries, and which key codes are down.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rt::core {

struct KeyboardSnapshot {
  int minKeycode = 8;
  int keysymsPerKeycode = 0;
  // keysymsPerKeycode entries for each key code from minKeycode on.
  std::vector<uint32_t> keysyms;
  // One bit for each key code, the lowest bit of byte 0 for key code 0.
  std::array<uint8_t, 32> down{};
};

// Whether a key that carries `keysym` (alone or with Shift) is down; nothing
// when no key code carries it. Every key code that carries it counts: a
// second keyboard may put the same symbol on another key.
std::optional<bool> KeysymDown(const KeyboardSnapshot& keyboard, uint32_t keysym);

// Puts `keyboard` in place of the X server's (the test driver's stand-in);
// an empty function puts the real one back.
void UseSystemKeyboard(std::function<std::optional<KeyboardSnapshot>()> keyboard);

}  // namespace rt::core
