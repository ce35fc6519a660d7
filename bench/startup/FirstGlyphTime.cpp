// Starts a program and prints the milliseconds until a white pixel shows in the middle of the X
// screen (the first glyph of a white-on-black window), then ends the program.
// Usage: zeto_first_glyph_time PROGRAM [ARGUMENTS...]   with DISPLAY naming an X server whose
// screen is black where the glyph will be (Xvfb -br).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr auto kTimeout = std::chrono::seconds(30);
// Pixels between the lines watched.
constexpr int kLineStep = 40;

// Whether a white pixel lies on one of three short lines across the middle of the screen, each
// as wide as half the screen, where both programs' first glyphs have strokes. Lines, not an area:
// a poll costs the X server next to nothing, so it does not slow the program it watches.
bool WhiteInMiddle(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const auto width = static_cast<std::uint16_t>(screen.width_in_pixels / 2);
    const auto x = static_cast<std::int16_t>(screen.width_in_pixels / 4);
    const int middle = screen.height_in_pixels / 2;
    xcb_get_image_cookie_t cookies[3];
    for (int line = 0; line < 3; ++line) {
        cookies[line] =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, x,
                          static_cast<std::int16_t>(middle - kLineStep * line), width, 1, ~0U);
    }
    bool white = false;
    for (const xcb_get_image_cookie_t cookie : cookies) {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection, cookie, nullptr), &std::free);
        if (!reply || reply->depth != 24) {
            continue;
        }
        const int length = xcb_get_image_data_length(reply.get()) / 4;
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
        for (int i = 0; i < length; ++i) {
            white = white || (pixels[i] & kWhite) == kWhite;
        }
    }
    return white;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (WhiteInMiddle(connection, screen)) {
        std::fprintf(stderr, "the screen is already white in the middle\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror("execv");
        _exit(127);
    }
    int status = 0;
    while (!WhiteInMiddle(connection, screen)) {
        if (std::chrono::steady_clock::now() - start > kTimeout ||
            waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "no glyph showed\n");
            kill(child, SIGKILL);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", elapsed.count());
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    return 0;
}
