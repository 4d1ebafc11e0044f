// Tree views drawn with dotted lines between the items and plus/minus boxes, as a tree with
// lines at the root looks on the desktop the program was made for, whatever the running style.
#pragma once

class QTreeView;

namespace quorix {

void ShowTreeLines(QTreeView& tree);

}  // namespace quorix
