// A user's input on KWin, through its fake-input protocol: the pointer moved and the key "a"
// typed. KWin offers the protocol only to a program whose desktop entry asks for it.
// Usage: zeto_test_kwin_input
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

#include "fake-input-client-protocol.h"

namespace {

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry = {OnGlobal, OnGlobalRemoved};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    org_kde_kwin_fake_input* fake = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &fake);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    if (!fake) {
        std::fprintf(stderr, "no org_kde_kwin_fake_input version 4 offered\n");
        return 1;
    }
    // The evdev code of "a".
    constexpr uint32_t kKeyA = 30;
    org_kde_kwin_fake_input_authenticate(fake, "zeto test", "a user's input");
    org_kde_kwin_fake_input_pointer_motion(fake, wl_fixed_from_int(8), wl_fixed_from_int(8));
    org_kde_kwin_fake_input_keyboard_key(fake, kKeyA, 1);
    org_kde_kwin_fake_input_keyboard_key(fake, kKeyA, 0);
    const bool sent = wl_display_roundtrip(display) >= 0;
    org_kde_kwin_fake_input_destroy(fake);
    wl_display_disconnect(display);
    return sent ? 0 : 1;
}
