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
        {"1024 x 768: page width, full height", {0, 0, 1024, 768, 96}, 20, 60, {95, 0, 834, 768}},
        {"1280 x 1024", {0, 0, 1280, 1024, 96}, 20, 60, {223, 0, 834, 1024}},
        {"a panel at the top", {0, 30, 1920, 1170, 96}, 20, 60, {543, 30, 834, 1170}},
        {"a second screen to the right", {1280, 0, 1280, 1024, 96}, 20, 60, {1503, 0, 834, 1024}},
        {"a tall screen holds the whole page",
         {0, 0, 1200, 1600, 96},
         20,
         60,
         {183, 198, 834, 1203}},
        {"twice the pixels per inch", {0, 0, 3840, 2160, 192}, 20, 60, {1106, 0, 1627, 2160}},
        {"wider bars", {0, 0, 1280, 1024, 96}, 50, 90, {208, 0, 864, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(previewWindowGeometry(c.screen, c.chromeWidth, c.chromeHeight), c.expected);
    }
}

}  // namespace
}  // namespace cenoskop
