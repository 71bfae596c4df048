#include "tests/support/x_keyboard.h"

#include "rt/testing/driver.h"

namespace test_support {

XKeyboard::XKeyboard() {
  Map(kSpaceKey, kSpace);
  Map(kTabKey, kTab);
  Map(kAKey, kA);
  Map(kReturnKey, kReturn);
  rt::testing::UseSystemKeyboard([state = state_]() {
    rt::testing::SystemKeyboard now;
    now.minKeycode = 8;
    now.keysymsPerKeycode = 2;  // without and with Shift
    now.keysyms.assign((255 - 8 + 1) * 2, 0);
    for (const auto& [code, sym] : state->keysyms)
      if (code >= 8) now.keysyms[(code - 8) * 2] = sym;
    for (uint8_t code : state->down) now.down[code / 8] |= static_cast<uint8_t>(1u << (code % 8));
    return std::optional<rt::testing::SystemKeyboard>(now);
  });
}

XKeyboard::~XKeyboard() {
  rt::testing::UseSystemKeyboard(nullptr);
}

}  // namespace test_support
