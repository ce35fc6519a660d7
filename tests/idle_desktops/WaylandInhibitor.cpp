// A video player's window on a Wayland desktop: a small toplevel holding an idle inhibitor,
// shown until this program's standard input closes.
// Usage: zeto_test_wayland_inhibitor   (prints "holding" once the window is shown)
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

// The four globals an inhibiting window needs, filled by OnGlobal during the first roundtrip. If
// any stays null, the program stops.
struct Globals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* shell = nullptr;
    zwp_idle_inhibit_manager_v1* inhibitors = nullptr;
};

// The advertised version is ignored, and each global is bound at version 1.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    auto bind = [&](const wl_interface* wanted) {
        return wl_registry_bind(registry, name, wanted, 1);
    };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        globals->compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        globals->shm = static_cast<wl_shm*>(bind(&wl_shm_interface));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        globals->shell = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface));
    } else if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0) {
        globals->inhibitors =
            static_cast<zwp_idle_inhibit_manager_v1*>(bind(&zwp_idle_inhibit_manager_v1_interface));
    }
}
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry = {OnGlobal, OnGlobalRemoved};

// Answers the compositor's ping, so the window is not taken for an unresponsive client.
void OnPing(void*, xdg_wm_base* shell, uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}
const xdg_wm_base_listener kShell = {OnPing};

// The configure is acked before any buffer is attached. The flag ends the wait loop in main.
void OnConfigure(void* configured, xdg_surface* surface, uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    *static_cast<bool*>(configured) = true;
}
const xdg_surface_listener kSurface = {OnConfigure};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistry, &globals);
    wl_display_roundtrip(display);
    if (!globals.compositor || !globals.shm || !globals.shell || !globals.inhibitors) {
        std::fprintf(stderr, "the compositor lacks a global an inhibiting window needs\n");
        return 1;
    }
    xdg_wm_base_add_listener(globals.shell, &kShell, nullptr);
    wl_surface* surface = wl_compositor_create_surface(globals.compositor);
    xdg_surface* shell_surface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
    bool configured = false;
    xdg_surface_add_listener(shell_surface, &kSurface, &configured);
    xdg_toplevel_set_title(xdg_surface_get_toplevel(shell_surface), "video player");
    // A first commit without a buffer asks the compositor for the initial configure.
    wl_surface_commit(surface);
    // Dispatches until configured or until the connection fails. After a failure, the code goes on
    // regardless.
    while (!configured && wl_display_dispatch(display) != -1) {
    }
    // A 200×200 window at 4 bytes a pixel: stride 800, size 160000 bytes.
    constexpr int kSide = 200, kStride = kSide * 4, kSize = kStride * kSide;
    const int memory = memfd_create("player", 0);
    if (memory < 0 || ftruncate(memory, kSize) != 0)
        return 1;
    auto* pixels =
        static_cast<uint32_t*>(mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0));
    // Every pixel gets one colour. With XRGB8888 the top byte is not used as alpha.
    for (int i = 0; i < kSide * kSide; ++i)
        pixels[i] = 0xff2060c0;
    wl_shm_pool* pool = wl_shm_create_pool(globals.shm, memory, kSize);
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, kSide, kSide, kStride, WL_SHM_FORMAT_XRGB8888);
    wl_surface_attach(surface, buffer, 0, 0);
    wl_surface_damage(surface, 0, 0, kSide, kSide);
    // The inhibitor is tied to this surface and takes effect with the next commit. Its handle is
    // discarded, so it lasts until the connection closes.
    zwp_idle_inhibit_manager_v1_create_inhibitor(globals.inhibitors, surface);
    wl_surface_commit(surface);
    // The roundtrip makes the compositor receive the buffer and the inhibitor before "holding" is
    // printed.
    wl_display_roundtrip(display);
    std::printf("holding\n");
    std::fflush(stdout);

    // Waits on both the Wayland socket and standard input, so pings keep being answered while the
    // program waits for stdin to close.
    pollfd watched[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        // Flushed before blocking, so pongs and other requests reach the compositor.
        wl_display_flush(display);
        if (poll(watched, 2, -1) < 0)
            break;
        // A hangup also sets revents. read then returns 0, and the loop ends.
        if (watched[1].revents) {
            char byte;
            if (read(STDIN_FILENO, &byte, 1) <= 0)
                break;
        }
        // -1 means the connection to the compositor is lost.
        if (watched[0].revents && wl_display_dispatch(display) == -1)
            break;
    }
    // Disconnecting drops the window and its inhibitor together.
    wl_display_disconnect(display);
    return 0;
}
