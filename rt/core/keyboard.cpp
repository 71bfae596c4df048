// Keyboard state. Qt reports no asynchronous key state, and its key events
// do not tell us every release: one that arrives while a modal box blocks
// the window that has the keyboard is dropped before any event is made,
// and one still waiting in the queue is not known while its press is being
// handled. So on X11 the runtime asks the X server whether the key is down
// now, which is true of the physical key whatever window had the keyboard
// when it moved; and it asks which key codes carry the key's symbol at the
// same moment, since a keymap change (a second keyboard, a remote session,
// xmodmap) may have moved it. Elsewhere (Wayland, the offscreen platform) it
// keeps its own state from the presses and releases it sees, and forgets it
// whenever the keyboard may have gone where it cannot follow: another
// program, or a modal window that has closed.
//
// Whatever the X server says, the key whose press is being handled is down:
// a tap may be over before its press is handled (an on-screen keyboard or
// xdotool sends press and release together, and a screen reader hears each
// key before the program does).
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <xcb/xcb.h>

#include "rt/core/internal.h"
#include "rt/core/keyboard_snapshot.h"
#include "rt/system.h"

namespace rt {
namespace {

struct KeyState {
  std::set<int32_t> seen;    // from key events
  std::set<int32_t> forced;  // held without a key event (HoldKey)
};

KeyState& Keys() {
  static KeyState keys;
  return keys;
}

struct KeyCode {
  int qtKey;
  int32_t virtualKey;  // the framework's code (the Macintosh keyboard's)
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_A, 0}, {Qt::Key_S, 1}, {Qt::Key_D, 2}, {Qt::Key_F, 3}, {Qt::Key_H, 4},
    {Qt::Key_G, 5}, {Qt::Key_Z, 6}, {Qt::Key_X, 7}, {Qt::Key_C, 8}, {Qt::Key_V, 9},
    {Qt::Key_B, 11}, {Qt::Key_Q, 12}, {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15},
    {Qt::Key_Y, 16}, {Qt::Key_T, 17}, {Qt::Key_1, 18}, {Qt::Key_2, 19}, {Qt::Key_3, 20},
    {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23}, {Qt::Key_Equal, 24}, {Qt::Key_9, 25},
    {Qt::Key_7, 26}, {Qt::Key_Minus, 27}, {Qt::Key_8, 28}, {Qt::Key_0, 29},
    {Qt::Key_BracketRight, 30}, {Qt::Key_O, 31}, {Qt::Key_U, 32}, {Qt::Key_BracketLeft, 33},
    {Qt::Key_I, 34}, {Qt::Key_P, 35}, {Qt::Key_Return, 36}, {Qt::Key_L, 37}, {Qt::Key_J, 38},
    {Qt::Key_Apostrophe, 39}, {Qt::Key_K, 40}, {Qt::Key_Semicolon, 41}, {Qt::Key_Backslash, 42},
    {Qt::Key_Comma, 43}, {Qt::Key_Slash, 44}, {Qt::Key_N, 45}, {Qt::Key_M, 46},
    {Qt::Key_Period, 47}, {Qt::Key_Tab, 48}, {Qt::Key_Space, Keyboard::kSpace},
    {Qt::Key_QuoteLeft, 50}, {Qt::Key_Backspace, 51}, {Qt::Key_Escape, 53}, {Qt::Key_Enter, 76},
    {Qt::Key_Left, 123}, {Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126}};

int32_t VirtualKeyOf(int qtKey) {
  for (const KeyCode& k : kKeyCodes)
    if (k.qtKey == qtKey) return k.virtualKey;
  return -1;
}

int QtKeyOf(int32_t virtualKey) {
  for (const KeyCode& k : kKeyCodes)
    if (k.virtualKey == virtualKey) return k.qtKey;
  return 0;
}

// The X keysym of a key of the table: Latin-1 keys are their own (letters in
// lower case); the others have X's codes.
uint32_t KeysymOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return static_cast<uint32_t>(qtKey - Qt::Key_A + 'a');
  if (qtKey < 0x100) return static_cast<uint32_t>(qtKey);
  switch (qtKey) {
    case Qt::Key_Return:
      return 0xff0d;
    case Qt::Key_Tab:
      return 0xff09;
    case Qt::Key_Backspace:
      return 0xff08;
    case Qt::Key_Escape:
      return 0xff1b;
    case Qt::Key_Enter:
      return 0xff8d;  // KP_Enter
    case Qt::Key_Left:
      return 0xff51;
    case Qt::Key_Up:
      return 0xff52;
    case Qt::Key_Right:
      return 0xff53;
    case Qt::Key_Down:
      return 0xff54;
    default:
      return 0;
  }
}

// The X server's keyboard: the mapping and the key state, asked together
// (one round trip) at every question.
std::optional<core::KeyboardSnapshot> XKeyboardNow() {
  auto* app = qGuiApp;
  if (!app) return std::nullopt;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return std::nullopt;
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const xcb_get_keyboard_mapping_cookie_t mappingAsked =
      xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count));
  const xcb_query_keymap_cookie_t keysAsked = xcb_query_keymap(c);
  xcb_get_keyboard_mapping_reply_t* mapping =
      xcb_get_keyboard_mapping_reply(c, mappingAsked, nullptr);
  xcb_query_keymap_reply_t* keys = xcb_query_keymap_reply(c, keysAsked, nullptr);
  std::optional<core::KeyboardSnapshot> now;
  if (mapping && keys) {
    now.emplace();
    now->minKeycode = setup->min_keycode;
    now->keysymsPerKeycode = mapping->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
    now->keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping));
    std::copy(std::begin(keys->keys), std::end(keys->keys), now->down.begin());
  }
  free(mapping);
  free(keys);
  return now;
}

std::function<std::optional<core::KeyboardSnapshot>()>& KeyboardStandIn() {
  static std::function<std::optional<core::KeyboardSnapshot>()> standIn;
  return standIn;
}

std::optional<core::KeyboardSnapshot> SystemKeyboardNow() {
  if (KeyboardStandIn()) return KeyboardStandIn()();
  return XKeyboardNow();
}

// The window system's word on one key: nothing where it has none (not X11,
// or no key carries the key's symbol).
std::optional<bool> SystemKeyDown(const std::optional<core::KeyboardSnapshot>& keyboard,
                                  int32_t virtualKey) {
  const uint32_t keysym = KeysymOf(QtKeyOf(virtualKey));
  if (!keyboard || keysym == 0) return std::nullopt;
  return core::KeysymDown(*keyboard, keysym);
}

// Held now, by the test driver, the window system, or what we have seen.
bool HeldNow(const std::optional<core::KeyboardSnapshot>& keyboard, int32_t virtualKey) {
  if (Keys().forced.count(virtualKey) > 0) return true;
  if (std::optional<bool> down = SystemKeyDown(keyboard, virtualKey)) return *down;
  return Keys().seen.count(virtualKey) > 0;
}

// The key of the press being handled, or -1.
int32_t g_pressInHand = -1;

// Key events for a box of keys that were held when it opened go nowhere,
// until the window system says the key is up.
class HeldKeysFilter : public QObject {
 public:
  HeldKeysFilter(QWidget* box, std::set<int32_t> held) : box_(box), held_(std::move(held)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (held_.empty() || !box_ || !watched->isWidgetType() ||
        (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
         type != QEvent::ShortcutOverride))
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != box_ && !box_->isAncestorOf(widget)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int32_t code = VirtualKeyOf(key->key());
    if (held_.count(code) == 0) return false;
    if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
      // On X11 a repeat may come as a release and a press that Qt does not
      // pair up: the X server knows whether the key is really up.
      const std::optional<bool> down = SystemKeyDown(SystemKeyboardNow(), code);
      if (!down.value_or(false)) held_.erase(code);
    }
    return true;
  }

 private:
  QPointer<QWidget> box_;
  std::set<int32_t> held_;
};

}  // namespace

bool Keyboard::AsyncKeyDown(int32_t keyCode) {
  if (keyCode == g_pressInHand) return true;
  return HeldNow(SystemKeyboardNow(), keyCode);
}

namespace core {

std::optional<bool> KeysymDown(const KeyboardSnapshot& keyboard, uint32_t keysym) {
  const int perCode = keyboard.keysymsPerKeycode;
  if (perCode <= 0 || keysym == 0) return std::nullopt;
  const size_t codes = keyboard.keysyms.size() / static_cast<size_t>(perCode);
  bool carried = false;
  for (size_t i = 0; i < codes; ++i) {
    // The first keysyms of a code: without and with Shift.
    bool carries = false;
    for (int j = 0; j < std::min(perCode, 2); ++j)
      carries = carries || keyboard.keysyms[i * static_cast<size_t>(perCode) + j] == keysym;
    if (!carries) continue;
    carried = true;
    const size_t code = static_cast<size_t>(keyboard.minKeycode) + i;
    if (code < keyboard.down.size() * 8 && ((keyboard.down[code / 8] >> (code % 8)) & 1))
      return true;
  }
  if (!carried) return std::nullopt;
  return false;
}

void UseSystemKeyboard(std::function<std::optional<KeyboardSnapshot>()> keyboard) {
  KeyboardStandIn() = std::move(keyboard);
}

KeyPressInHand::KeyPressInHand(const QKeyEvent& press) : previous_(g_pressInHand) {
  g_pressInHand = VirtualKeyOf(press.key());
}

KeyPressInHand::~KeyPressInHand() {
  g_pressInHand = previous_;
}

std::unique_ptr<QObject> IgnoreKeysHeldNow(QWidget* box) {
  const std::optional<KeyboardSnapshot> keyboard = SystemKeyboardNow();
  std::set<int32_t> held;
  for (const KeyCode& k : kKeyCodes)
    if (HeldNow(keyboard, k.virtualKey)) held.insert(k.virtualKey);
  auto filter = std::make_unique<HeldKeysFilter>(box, std::move(held));
  if (qApp) qApp->installEventFilter(filter.get());
  return filter;
}

void NoteKeyEvent(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return;  // a held key repeats; it is not released
  const int32_t code = VirtualKeyOf(event.key());
  if (code < 0) return;
  if (event.type() == QEvent::KeyPress) {
    Keys().seen.insert(code);
  } else if (event.type() == QEvent::KeyRelease) {
    Keys().seen.erase(code);
    Keys().forced.erase(code);
  }
}

void ClearKeys() {
  Keys().seen.clear();
}

void HoldKey(int32_t keyCode, bool down) {
  if (down) {
    Keys().forced.insert(keyCode);
  } else {
    Keys().forced.erase(keyCode);
    Keys().seen.erase(keyCode);
  }
}

}  // namespace core
}  // namespace rt
