#include "preview_window.h"

#include <algorithm>
#include <cmath>

namespace cenoskop {

int previewPagePixels(double millimetres, double dotsPerInch, int zoomPercent) {
    return static_cast<int>(std::lround(millimetres / 25.4 * dotsPerInch * zoomPercent / 100.0));
}

PreviewWindowGeometry previewWindowGeometry(const PreviewScreen& screen, int chromeWidth,
                                            int chromeHeight) {
    const int pageWidth = previewPagePixels(kPreviewPaperWidthMm, screen.dotsPerInch);
    const int pageHeight = previewPagePixels(kPreviewPaperHeightMm, screen.dotsPerInch);
    PreviewWindowGeometry g;
    g.width = std::min(pageWidth + 2 * kPreviewPageGap + chromeWidth, screen.width);
    g.height = std::min(pageHeight + 2 * kPreviewPageGap + chromeHeight, screen.height);
    g.left = screen.left + (screen.width - g.width) / 2;
    g.top = screen.top + (screen.height - g.height) / 2;
    return g;
}

}  // namespace cenoskop
