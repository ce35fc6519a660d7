// A plain X window like the ones screen-saver hosts hand to their modules, for the tests.
// Usage: zeto_test_host_window X Y WIDTH HEIGHT RRGGBB. Prints the window id in hex, then
// reads "WIDTH HEIGHT" lines from standard input and resizes the window; ends, taking the window
// with it, at any other line or the end of input.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT RRGGBB\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // Override-redirect, as a host's saver window: no window manager moves it.
    const uint32_t values[] = {static_cast<uint32_t>(std::strtoul(argv[5], nullptr, 16)), 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root,
                      static_cast<int16_t>(std::atoi(argv[1])),
                      static_cast<int16_t>(std::atoi(argv[2])),
                      static_cast<uint16_t>(std::atoi(argv[3])),
                      static_cast<uint16_t>(std::atoi(argv[4])), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    std::printf("0x%x\n", window);
    std::fflush(stdout);
    unsigned width = 0;
    unsigned height = 0;
    while (std::scanf("%u %u", &width, &height) == 2) {
        const uint32_t size[] = {width, height};
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    return 0;
}
