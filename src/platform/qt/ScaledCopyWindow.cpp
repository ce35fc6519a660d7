// A copy that the X server scales from the saver window box by box with RENDER.
#include "platform/qt/ScaledCopyWindow.h"

#include <xcb/render.h>
#include <xcb/xcb.h>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/PackedColor.h"
#include "platform/qt/SaverWindow.h"
#include "platform/qt/ScaledBox.h"
#include "platform/qt/ShownSurface.h"
#include "platform/qt/X11Windows.h"

namespace zeto {

namespace {

// xcb hands each reply back in memory the caller frees with std::free; this pointer frees it on
// every return path.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Bilinear filtering reads the two pixels around each sample: smooth, and the same in every X
// server that has RENDER 0.6.
constexpr char kFilter[] = "bilinear";

// The picture format of `window`'s visual; 0 when the server names none.
xcb_render_pictformat_t FormatOf(xcb_connection_t* connection, xcb_window_t window) {
    // The window's attributes give its visual, which is matched against the formats below; a
    // failed request yields a null reply.
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    const ReplyPointer<xcb_render_query_pict_formats_reply_t> formats(
        xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection),
                                            nullptr),
        &std::free);
    // If either request fails, the result is 0, which PictureOf takes to mean an unknown format.
    if (!attributes || !formats) {
        return 0;
    }
    // Walks every screen, then every depth, then every visual in RENDER's format list, and returns
    // the format of the first visual that matches the window's.
    for (auto screen = xcb_render_query_pict_formats_screens_iterator(formats.get());
         screen.rem > 0; xcb_render_pictscreen_next(&screen)) {
        for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem > 0;
             xcb_render_pictdepth_next(&depth)) {
            for (auto visual = xcb_render_pictdepth_visuals_iterator(depth.data); visual.rem > 0;
                 xcb_render_pictvisual_next(&visual)) {
                if (visual.data->visual == attributes->visual) {
                    return visual.data->format;
                }
            }
        }
    }
    return 0;
}

// A picture of `window`, 0 when its format is unknown.
xcb_render_picture_t PictureOf(xcb_connection_t* connection, WId window) {
    const auto drawable = static_cast<xcb_window_t>(window);
    const xcb_render_pictformat_t format = FormatOf(connection, drawable);
    if (format == 0) {
        return 0;
    }
    // The id is made on the client side, and the create request is queued without waiting for a
    // reply.
    const xcb_render_picture_t picture = xcb_generate_id(connection);
    xcb_render_create_picture(connection, picture, drawable, format, 0, nullptr);
    return picture;
}

// 16.16 fixed point, as RENDER's transforms take it.
xcb_render_fixed_t Fixed(double value) {
    // For example, 0.5 becomes 32768 and 2.0 becomes 131072; lround takes the nearest step of
    // 1/65536.
    return static_cast<xcb_render_fixed_t>(std::lround(value * 65536));
}

}  // namespace

bool ServerScales() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return false;
    }
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection, &xcb_render_id);
    if (render == nullptr || render->present == 0) {
        return false;
    }
    const ReplyPointer<xcb_render_query_version_reply_t> version(
        xcb_render_query_version_reply(
            connection,
            xcb_render_query_version(connection, XCB_RENDER_MAJOR_VERSION,
                                     XCB_RENDER_MINOR_VERSION),
            nullptr),
        &std::free);
    // Accepts any major version above 0, or minor 6 and above. For example, 0.11 passes and 0.5
    // fails.
    return version && (version->major_version > 0 || version->minor_version >= 6);
}

ScaledCopyWindow::ScaledCopyWindow(SaverWindow& source, QScreen* screen)
    : ServerCopyWindow(source, screen) {
    // This window's picture is made here; if its format is unknown it stays 0, and Copy then does
    // nothing.
    picture_ = PictureOf(X11Connection(), winId());
}

ScaledCopyWindow::~ScaledCopyWindow() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    // A picture left at 0 was never made and is not freed.
    for (const xcb_render_picture_t picture : {sourcePicture_, picture_}) {
        if (picture != 0) {
            xcb_render_free_picture(connection, picture);
        }
    }
    xcb_flush(connection);
}

void ScaledCopyWindow::Copy(const QRect& drawn) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || picture_ == 0) {
        return;
    }
    if (sourcePicture_ == 0) {
        sourcePicture_ = PictureOf(connection, Source().winId());
        if (sourcePicture_ == 0) {
            return;
        }
        // The source picture is made lazily, at the first copy. If that fails it stays 0, so the
        // next copy tries again. The filter name's length leaves out the terminating null, and the
        // filter takes no parameters.
        xcb_render_set_picture_filter(connection, sourcePicture_, sizeof kFilter - 1, kFilter, 0,
                                      nullptr);
    }
    const QSize picture = Source().DrawingSurface().PixelSize();
    const QRect area = LetterboxArea(picture, DevicePixels());
    // The transform is set again only when the picture size or the letterbox area changes. The
    // placed members start empty, so the first copy always places.
    if (picture != placedPicture_ || area != placedArea_) {
        Place(picture, area);
    }
    // A whole new picture may have a new background colour.
    if (drawn == Whole()) {
        FillBars(area);
    }
    // For example, a picture 1920 wide shown in an area 960 wide has a scale of 0.5 and a reach of
    // 0.75. Drawn columns [100, 110) give [floor(49.25), ceil(55.75)) = [49, 56), which is then
    // moved by the area's left and kept within the area.
    const QRect box = ScaledBox(drawn, picture, area);
    if (box.isEmpty()) {
        return;
    }
    // The source's coordinates are the copy's, before the transform scales them.
    xcb_render_composite(connection, XCB_RENDER_PICT_OP_SRC, sourcePicture_, XCB_NONE, picture_,
                         static_cast<std::int16_t>(box.x() - area.x()),
                         static_cast<std::int16_t>(box.y() - area.y()), 0, 0,
                         static_cast<std::int16_t>(box.x()), static_cast<std::int16_t>(box.y()),
                         static_cast<std::uint16_t>(box.width()),
                         static_cast<std::uint16_t>(box.height()));
    // Flushes so the composite reaches the server now rather than staying in the buffer.
    xcb_flush(connection);
}

void ScaledCopyWindow::Place(QSize picture, const QRect& area) {
    placedPicture_ = picture;
    placedArea_ = area;
    // From the copy's pixels to the picture's.
    const xcb_render_transform_t transform = {
        Fixed(static_cast<double>(picture.width()) / std::max(1, area.width())),
        0,
        0,
        0,
        Fixed(static_cast<double>(picture.height()) / std::max(1, area.height())),
        0,
        0,
        0,
        Fixed(1)};
    // Place is called only from Copy, after sourcePicture_ has been made.
    xcb_render_set_picture_transform(X11Connection(), sourcePicture_, transform);
}

void ScaledCopyWindow::FillBars(const QRect& area) {
    // The bars are the whole window minus the area. A screen with the picture's shape has none,
    // and nothing is sent.
    const QRegion bars = QRegion(QRect(QPoint(0, 0), DevicePixels())) - QRegion(area);
    if (bars.isEmpty()) {
        return;
    }
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& bar : bars) {
        rectangles.push_back(
            {static_cast<std::int16_t>(bar.x()), static_cast<std::int16_t>(bar.y()),
             static_cast<std::uint16_t>(bar.width()), static_cast<std::uint16_t>(bar.height())});
    }
    const PackedColor back = Source().DrawingSurface().BackColor();
    // Widens an 8-bit channel to 16 bits: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080. Alpha is
    // fully opaque.
    const auto channel = [](int value) { return static_cast<std::uint16_t>(value * 0x101); };
    const xcb_render_color_t colour = {channel(RedOf(back)), channel(GreenOf(back)),
                                       channel(BlueOf(back)), 0xFFFF};
    xcb_render_fill_rectangles(X11Connection(), XCB_RENDER_PICT_OP_SRC, picture_, colour,
                               static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
}

}  // namespace zeto
