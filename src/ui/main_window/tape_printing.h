// Drawing the printout of the tape on a printer (or a PDF file).
#pragma once

#include <vector>

#include "core/tape/tape_print.h"

class QPagedPaintDevice;

namespace quorix {

// One page in "Courier New" from the top left corner of the printable area, one line per
// font height; lines below the page are left out. Where lines carry notes, the tape moves right
// by a margin of 32 characters and the notes stand in it (cut with "..." where they are longer),
// in grey.
void PaintPrintout(QPagedPaintDevice& device, const std::vector<PrintLine>& lines);

}  // namespace quorix
