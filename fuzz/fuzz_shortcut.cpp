// The key-combination mapping: text to code and back (the hotkey editor shows toText, menus parse
// nothing but settings files may hold any 16-bit value), virtual keys to Qt keys and back, and virtual
// keys to the X11 keysyms that global hotkeys grab.

#include "FuzzCheck.h"

#include "platform/core/ShortCut.h"
#include "platform/core/VirtualKeyKeysyms.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

bool isKeypadKey(int virtualKey) {
    return virtualKey >= 0x60 && virtualKey <= 0x6F;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const auto code = in.ConsumeIntegral<TShortCut>();
    const auto qtKey = in.ConsumeIntegral<int>();
    const auto qtModifiers = Qt::KeyboardModifiers::fromInt(in.ConsumeIntegral<int>());
    const QString text = QString::fromUtf8(in.ConsumeRemainingBytesAsString());

    // Every code, whatever its bits, has a text that reads back as that code.
    const QString shown = shortcut::toText(code);
    FUZZ_CHECK(shown.isEmpty() == (code == 0), "code" << code << "text" << shown);
    FUZZ_CHECK(shortcut::fromText(shown) == code,
               "code" << code << "text" << shown << "reads as" << shortcut::fromText(shown));

    // Any text either names nothing or names a code whose own text names it again.
    const TShortCut parsed = shortcut::fromText(text);
    if (parsed != 0) {
        const QString canonical = shortcut::toText(parsed);
        FUZZ_CHECK(shortcut::fromText(canonical) == parsed, fuzz::shown(text)
                                                                << "->" << parsed << "->" << canonical);
        FUZZ_CHECK(shortcut::fromText(canonical.toLower()) == parsed, "case matters for" << canonical);
        FUZZ_CHECK(shortcut::fromText(QStringLiteral("  ") + canonical + u' ') == parsed,
                   "blanks matter for" << canonical);
    }

    // A virtual key the table names maps to a Qt key that maps back to it, and to a keysym the hotkey
    // can grab; one it does not name maps to nothing.
    const int virtualKey = shortcut::virtualKey(code);
    const Qt::Key mapped = shortcut::qtKeyFromVirtualKey(virtualKey);
    const bool named = !shortcut::keyName(virtualKey).startsWith(u"Key 0x");
    FUZZ_CHECK(named == (mapped != Qt::Key_unknown), "virtual key" << virtualKey);
    if (named) {
        const auto keypad = isKeypadKey(virtualKey) ? Qt::KeypadModifier : Qt::NoModifier;
        FUZZ_CHECK(shortcut::virtualKeyFromQtKey(mapped, keypad) == virtualKey,
                   "virtual key" << virtualKey << "Qt key" << mapped << "back"
                                 << shortcut::virtualKeyFromQtKey(mapped, keypad));
        FUZZ_CHECK(keysym::forVirtualKey(virtualKey) != 0,
                   "no keysym for" << shortcut::keyName(virtualKey) << virtualKey);
    }

    // A Qt key the editor takes becomes a virtual key the table names.
    const int fromQt = shortcut::virtualKeyFromQtKey(qtKey, qtModifiers);
    if (fromQt != 0) {
        FUZZ_CHECK(shortcut::qtKeyFromVirtualKey(fromQt) != Qt::Key_unknown,
                   "Qt key" << qtKey << "gave unnamed virtual key" << fromQt);
    }
    return 0;
}
