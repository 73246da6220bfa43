// The print preview's window on screen: the page at zoom 100 %, that is at its real size, and
// the window as large as that page with the preview's bars around it, within the screen's free
// area and centred on it. The Qt dialog measures its bars and the screen and applies the result.
#pragma once

#include <string>

namespace cenoskop {

// The preview's title, "Предварительный просмотр", in the interface language (cp1251).
const std::string& PreviewTitle();
// The extract's document title, "Ценоскоп: выписка": the PDF's title and, made a file name, the
// name the preview offers for a PDF file.
const std::string& ExtractTitle();

// The preview's zoom when it opens, in per cent.
inline constexpr int kPreviewZoomPercent = 100;

// The paper: A4, portrait, in millimetres.
inline constexpr double kPreviewPaperWidthMm = 210.0;
inline constexpr double kPreviewPaperHeightMm = 297.0;

struct PreviewScreen {
    int left = 0;  // the screen's free area (without panels)
    int top = 0;
    int width = 0;
    int height = 0;
    double dotsPerInch = 96;
};

struct PreviewWindowGeometry {
    int left = 0;  // the whole window, its frame included
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PreviewWindowGeometry&, const PreviewWindowGeometry&) = default;
};

// The page's size in screen pixels at the given zoom.
int previewPagePixels(double millimetres, double dotsPerInch,
                      int zoomPercent = kPreviewZoomPercent);

// The grey space the preview leaves around the page on each side: a 25th of the page's longer
// side, rounded up.
int previewPageGap(int pageWidth, int pageHeight);

// The zoom the preview opens at: 100 %, or on a screen too narrow for the real size (800 x 600)
// the largest whole per cent at which the page's width, its gaps and `chromeWidth` fit the free
// area, so that nothing of the page's width (the date, the badge on the right) is out
// of view. Never below 25 %.
int previewZoomFor(const PreviewScreen& screen, int chromeWidth);

// `chromeWidth`/`chromeHeight`: what the window takes around the page's area (frame, tool bar,
// scroll bars).
PreviewWindowGeometry previewWindowGeometry(const PreviewScreen& screen, int chromeWidth,
                                            int chromeHeight,
                                            int zoomPercent = kPreviewZoomPercent);

}  // namespace cenoskop
