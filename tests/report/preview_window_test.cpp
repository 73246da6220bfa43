#include "report/preview_window.h"

#include <gtest/gtest.h>

namespace cenoskop {
namespace {

TEST(PreviewWindow, TheA4PageAtItsRealSize) {
    EXPECT_EQ(kPreviewZoomPercent, 100);
    EXPECT_EQ(previewPagePixels(kPreviewPaperWidthMm, 96), 794);
    EXPECT_EQ(previewPagePixels(kPreviewPaperHeightMm, 96), 1123);
    EXPECT_EQ(previewPagePixels(kPreviewPaperWidthMm, 192), 1587);
    EXPECT_EQ(previewPagePixels(kPreviewPaperWidthMm, 96, 50), 397);
    EXPECT_EQ(previewPageGap(794, 1123), 45);
    EXPECT_EQ(previewPageGap(1123, 794), 45);
    EXPECT_EQ(previewPageGap(500, 500), 20);
}

// The window holds the whole page width with its bars where the screen allows, and is cut to
// the screen's free area otherwise; it stands in the middle of that area.
TEST(PreviewWindow, AsLargeAsThePageWithinTheScreen) {
    const struct {
        const char* name;
        PreviewScreen screen;
        int chromeWidth, chromeHeight;
        PreviewWindowGeometry expected;
    } cases[] = {
        {"800 x 600: the whole screen", {0, 0, 800, 600, 96}, 20, 60, {0, 0, 800, 600}},
        {"1024 x 768: page width, full height", {0, 0, 1024, 768, 96}, 20, 60, {60, 0, 904, 768}},
        {"1280 x 1024", {0, 0, 1280, 1024, 96}, 20, 60, {188, 0, 904, 1024}},
        {"a panel at the top", {0, 30, 1920, 1170, 96}, 20, 60, {508, 30, 904, 1170}},
        {"a second screen to the right", {1280, 0, 1280, 1024, 96}, 20, 60, {1468, 0, 904, 1024}},
        {"a tall screen holds the whole page",
         {0, 0, 1200, 1600, 96},
         20,
         60,
         {148, 163, 904, 1273}},
        {"twice the pixels per inch", {0, 0, 3840, 2160, 192}, 20, 60, {1026, 0, 1787, 2160}},
        {"wider bars", {0, 0, 1280, 1024, 96}, 50, 90, {173, 0, 934, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(previewWindowGeometry(c.screen, c.chromeWidth, c.chromeHeight), c.expected);
    }
}

// A screen too narrow for the page at its real size opens the preview at the largest zoom that
// shows the whole page width; a wide enough one at 100 %.
TEST(PreviewWindow, ANarrowScreenZoomsOutToThePagesWidth) {
    const struct {
        const char* name;
        PreviewScreen screen;
        int chromeWidth;
        int zoom;
    } cases[] = {
        {"800 x 600", {0, 0, 800, 600, 96}, 20, 88},
        {"800 x 600, wider bars", {0, 0, 800, 600, 96}, 60, 83},
        {"1024 x 768", {0, 0, 1024, 768, 96}, 20, 100},
        {"just wide enough", {0, 0, 794 + 90 + 20, 768, 96}, 20, 100},
        {"a pixel short", {0, 0, 794 + 90 + 19, 768, 96}, 20, 99},
        {"no room at all", {0, 0, 100, 100, 96}, 20, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int zoom = previewZoomFor(c.screen, c.chromeWidth);
        EXPECT_EQ(zoom, c.zoom);
        const int width = previewPagePixels(kPreviewPaperWidthMm, c.screen.dotsPerInch, zoom);
        const int height = previewPagePixels(kPreviewPaperHeightMm, c.screen.dotsPerInch, zoom);
        if (zoom > 25) {
            EXPECT_LE(width + 2 * previewPageGap(width, height) + c.chromeWidth, c.screen.width);
            EXPECT_LE(previewWindowGeometry(c.screen, c.chromeWidth, 60, zoom).width,
                      c.screen.width);
        }
    }
}

}  // namespace
}  // namespace cenoskop
