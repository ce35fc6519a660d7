// One tab stop for a group of option buttons, on its selected option.
#pragma once

class QButtonGroup;

namespace zeto {

// Tab reaches the group once, on the option that is selected (the first when none is); the arrow
// keys move between its options. Holds while the selection changes.
void KeepTabStopOnSelectedOption(QButtonGroup& group);

}  // namespace zeto
