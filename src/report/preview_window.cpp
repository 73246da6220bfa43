/*
 * Sizes the print preview in screen pixels: the A4 page at a zoom, the gap around it, the largest
 * zoom whose width fits the screen's free area, and the window that holds page, gaps and bars. At
 * 96 dpi and 100 % the page is 794 x 1123 pixels and the gap is 45, so the window is 884 pixels
 * plus the bars wide before it is cut to the screen.
 */
#include "preview_window.h"

#include <algorithm>
#include <cmath>

#include "data/screen_area.h"
#include "data/ui_text.h"

namespace cenoskop {

const std::string& PreviewTitle() {
    return uiText("Extract", "Предварительный просмотр");
}

const std::string& ExtractTitle() {
    return uiText("Extract", "Ценоскоп: выписка");
}

int previewPagePixels(double millimetres, double dotsPerInch, int zoomPercent) {
    // Millimetres to inches, then to dots, then scaled by the zoom, rounded to the nearest pixel:
    // 210 mm at 96 dpi and 100 % gives 793.7, so 794.
    return static_cast<int>(std::lround(millimetres / 25.4 * dotsPerInch * zoomPercent / 100.0));
}

int previewPageGap(int pageWidth, int pageHeight) {
    // Adding 24 before the integer division rounds up: a longer side of 1123 gives 1147 / 25 = 45.
    return (std::max(pageWidth, pageHeight) + 24) / 25;
}

int previewZoomFor(const PreviewScreen& screen, int chromeWidth) {
    constexpr int kLeast = 25;
    // Tries each whole per cent from 100 down to 26; 25 itself is never tested, only returned when
    // nothing larger fits.
    for (int zoom = kPreviewZoomPercent; zoom > kLeast; --zoom) {
        const int pageWidth = previewPagePixels(kPreviewPaperWidthMm, screen.dotsPerInch, zoom);
        const int pageHeight = previewPagePixels(kPreviewPaperHeightMm, screen.dotsPerInch, zoom);
        if (pageWidth + 2 * previewPageGap(pageWidth, pageHeight) + chromeWidth <= screen.width)
            return zoom;
    }
    return kLeast;
}

PreviewWindowGeometry previewWindowGeometry(const PreviewScreen& screen, int chromeWidth,
                                            int chromeHeight, int zoomPercent) {
    const int pageWidth = previewPagePixels(kPreviewPaperWidthMm, screen.dotsPerInch, zoomPercent);
    const int pageHeight =
        previewPagePixels(kPreviewPaperHeightMm, screen.dotsPerInch, zoomPercent);
    const int gap = previewPageGap(pageWidth, pageHeight);
    PreviewWindowGeometry g;
    // Each side is cut to the screen's free area, so on a small screen the page scrolls inside the
    // window.
    g.width = std::min(pageWidth + 2 * gap + chromeWidth, screen.width);
    g.height = std::min(pageHeight + 2 * gap + chromeHeight, screen.height);
    const ScreenPlace place =
        centredOn({screen.left, screen.top, screen.width, screen.height}, g.width, g.height);
    g.left = place.left;
    g.top = place.top;
    return g;
}

}  // namespace cenoskop
