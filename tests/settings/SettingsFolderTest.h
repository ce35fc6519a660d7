// A scratch folder holding the program's settings, with the state that points at it.
#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "settings/AppState.h"

namespace zeto {

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        state_.ProgramFolder = folder_.path() + u'/';
        state_.SettingsFolder = state_.ProgramFolder;
    }

    QString PathOf(const QString& name) const { return state_.ProgramFolder + name; }

    // Empty when the file cannot be read.
    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder_;
    AppState state_;
};

}  // namespace zeto
