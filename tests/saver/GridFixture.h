// A grid cycle over the recording surface: 100 twips per character, 200 per line, so a surface
// of 100 × (columns + 2) by 200 × (rows + 1) twips holds exactly that grid.
#pragma once

#include <QString>
#include <QStringList>

#include "SaverFixture.h"
#include "saver/Cycle.h"
#include "saver/GridColors.h"
#include "saver/GridDisplay.h"

namespace zeto::test {

class GridTest : public SaverTest {
protected:
    GridTest() {
        Record(0).Mode = DisplayMode::Grid;
        Record(0).PlaySound = false;
        Record(0).EraseOn = false;
        Record(0).FadeSpeed = 0;
        Record(0).Wait = 0;
        // Black background; letters are drawn white, digits in their own colours.
        Record(0).Colors[0] = {0, 0, 0};
        Record(0).ColorType = ColorRule::DigitColors;
        UseGrid(7, 9);
    }

    // A surface whose measured grid is `columns` by `rows` before the fade trail is added.
    void UseGrid(long long columns, long long rows) {
        surface = RecordingSurface(100.0 * static_cast<double>(columns + 2),
                                   200.0 * static_cast<double>(rows + 1));
    }

    // Prepares a cycle of record 0 showing `bytes`, up to the grid's display.
    void Prepare(const QByteArray& bytes) {
        WriteData(0, bytes);
        StartCycle(saver);
        PrepareGrid(saver);
        surface.ClearLog();
    }

    long long ShowGridOf(const QByteArray& bytes) {
        Prepare(bytes);
        return ShowGrid();
    }

    // The texts drawn in a colour other than the background: what the user sees appear.
    QStringList Shown() const {
        QStringList texts;
        for (const auto& entry : surface.Drawn()) {
            if (entry.color != surface.BackColor()) {
                texts.append(entry.text);
            }
        }
        return texts;
    }

    // `count` different characters, so that a drawn character tells its text position.
    static QByteArray Distinct(int count) {
        QString text;
        for (int i = 0; i < count; ++i) {
            text += QChar(kFirstDistinct + i);
        }
        return text.toUtf8();
    }
    static QString DistinctAt(long long position) {
        return QChar(static_cast<char16_t>(kFirstDistinct + position - 1));
    }
    static long long PositionOf(const QString& character) {
        return character.at(0).unicode() - kFirstDistinct + 1;
    }

    static constexpr char16_t kFirstDistinct = 0x4E00;
};

}  // namespace zeto::test
