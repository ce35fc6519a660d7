// The display of one character at a time near the middle of the screen.
#pragma once

#include <QString>

#include "saver/CharacterPause.h"
#include "saver/RunState.h"
#include "saver/Steps.h"

namespace zeto {

// The one-by-one digit colours of the cycle, drawn anew when the record asks for random ones.
void PrepareOneByOne(SaverRun& saver);

// The colour of `character`: its digit's colour, white for anything else.
PackedColor OneByOneColor(const SaverRun& saver, const QString& character);

// Shows the cycle's text once, each character alone for its sound and the display interval.
class OneByOneDisplay {
public:
    // Starts before the cycle's first character.
    explicit OneByOneDisplay(SaverRun& saver);

    // Draws what is due; nothing once the text has been shown.
    [[nodiscard]] StepDelay Step();
    // How many characters have been shown.
    long long Shown() const { return shown_; }

private:
    enum class Phase { Draw, Pause, Clear };

    SaverRun& saver_;
    CharacterPause pause_;
    // One point is 20 twips: the cell starts half the font size up and left of the centre.
    double x0_;
    double y0_;
    Phase phase_ = Phase::Draw;
    long long shown_ = 0;
};

}  // namespace zeto
