// The characters of a grid cycle by position, as the display and the erasing behind it look
// them up.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "saver/DataText.h"

namespace zeto {

// Reads the data text only as far as a position asks, and keeps what it read: the erasing
// looks back a few rows, and the whole grid is far smaller than a data file may be.
class GridText {
public:
    void Clear() { read_.clear(); }

    // The character at `position`, counted from 1; empty before the first and past the end. The
    // text lasts until the next call.
    const QString& At(DataText& source, long long position);

private:
    std::u32string read_;
    // The texts of the ASCII characters, made once: most data texts are digits, and a text of
    // its own for every cell would cost an allocation each.
    std::array<QString, 128> ascii_;
    // The last other character asked for; empty for none.
    QString other_;
};

}  // namespace zeto
