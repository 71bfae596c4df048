// An X server's keyboard for tests, in place of the real one that the
// runtime asks about held keys: which key codes carry which symbols (as after
// a keymap change) and which are down, both as the test sets them. It is
// asked afresh at every question, as the X server is.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace test_support {

class XKeyboard {
 public:
  // Key symbols, as X names them.
  static constexpr uint32_t kSpace = 0x20, kTab = 0xff09, kA = 'a', kReturn = 0xff0d;
  // Key codes of a PC keyboard, as Xorg numbers them.
  static constexpr uint8_t kSpaceKey = 65, kTabKey = 23, kAKey = 38, kReturnKey = 36;

  // Installs itself with a PC keyboard's layout of these four keys, all up;
  // the real keyboard is back when it goes.
  XKeyboard();
  ~XKeyboard();
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  void Map(uint8_t keycode, uint32_t keysym) { state_->keysyms[keycode] = keysym; }
  void Unmap(uint8_t keycode) { state_->keysyms.erase(keycode); }
  void Down(uint8_t keycode) { state_->down.insert(keycode); }
  void Up(uint8_t keycode) { state_->down.erase(keycode); }

 private:
  struct State {
    std::map<uint8_t, uint32_t> keysyms;
    std::set<uint8_t> down;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace test_support
