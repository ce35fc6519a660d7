// A fixture for tests that run records: a scratch folder of their own, and records whose data texts
// are written there.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "settings/AppState.h"
#include "support/QtTestApp.h"

namespace zeto::test {

class RecordFolderTest : public QtTest {
protected:
    // The folder is the program's and the settings folder; the list starts empty.
    void SetUp() override;

    // Writes `bytes` as the file `name` in the folder, replacing it; returns its path.
    QString WriteFile(const QString& name, const QByteArray& bytes);
    // Adds a record of the defaults showing `text` from the data file `dataName`, silent and
    // without random colours, so every run of it draws the same. Valid until the next is added.
    DisplaySetting& AddRecord(const QString& dataName, const QByteArray& text);

    QTemporaryDir folder;
    AppState state;
};

}  // namespace zeto::test
