// One voice among several copies of the screen saver: the others keep its pace in silence.
#pragma once

#include <functional>

#include "platform/Sound.h"

namespace zeto {

// Plays through `output` while it is this copy's turn to be heard; otherwise answers with how
// long the sound would last without playing it, so a silent copy (a preview, or a copy on another
// monitor) shows its characters at the pace of the one heard. Only a file that itself cannot be
// played fails.
class TurnTakingSound : public Sound {
public:
    // `myTurn` is asked before every sound, so a silent copy is heard from its next character on
    // once the copy that was heard has ended.
    TurnTakingSound(Sound& output, std::function<bool()> myTurn);

    std::optional<int> Start(const QString& path) override;
    bool Playing() override { return output_.Playing(); }
    void Stop() override { output_.Stop(); }
    std::optional<int> Length(const QString& path) override { return output_.Length(path); }

private:
    Sound& output_;
    std::function<bool()> myTurn_;
};

}  // namespace zeto
