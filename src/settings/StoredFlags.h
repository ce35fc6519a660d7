// Booleans as files store them: 1 true, 0 false.
#pragma once

namespace zeto {

inline int ToBit(bool value) {
    return value ? 1 : 0;
}
// Only 1 reads as true; 0, -1, 2 and every other number read as false.
inline bool ToBool(int value) {
    return value == 1;
}

}  // namespace zeto
