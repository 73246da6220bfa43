// The cover artwork of the contents window, drawn by code: 800 x 494 pixels, the title
// on the left and a framed light-yellow panel on the right under the column of buttons.
#pragma once

#include <QPixmap>

namespace cenoskop {

QPixmap drawCoverPicture();

}  // namespace cenoskop
