// The default sounds in the program folder: one short, plain wave file for each digit and the
// point.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zeto {
namespace {

struct WaveFile {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    QByteArray data;
};

// Reads the RIFF chunks of a wave file; empty when the file is not RIFF/WAVE with a format and a
// data chunk inside its bounds.
std::optional<WaveFile> ReadWaveFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    // Byte by byte: gcc's bounds check under the sanitizers takes a block read for one past
    // Qt's shared empty array.
    const auto little = [&](qsizetype offset, int count) {
        quint32 value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = value << 8 | static_cast<quint8>(bytes[offset + i]);
        }
        return value;
    };
    const auto at16 = [&](qsizetype offset) { return static_cast<quint16>(little(offset, 2)); };
    const auto at32 = [&](qsizetype offset) { return little(offset, 4); };

    WaveFile wave;
    bool hasFormat = false;
    bool hasData = false;
    qsizetype offset = 12;
    while (offset + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(offset, 4);
        const qsizetype size = at32(offset + 4);
        const qsizetype body = offset + 8;
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            wave.formatTag = at16(body);
            wave.channels = at16(body + 2);
            wave.sampleRate = at32(body + 4);
            wave.bitsPerSample = at16(body + 14);
            hasFormat = true;
        } else if (id == "data") {
            wave.data = bytes.mid(body, size);
            hasData = true;
        }
        offset = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!hasFormat || !hasData) {
        return std::nullopt;
    }
    return wave;
}

std::vector<int> SamplesOf(const WaveFile& wave) {
    std::vector<int> samples;
    for (qsizetype i = 0; i + 1 < wave.data.size(); i += 2) {
        samples.push_back(qFromLittleEndian<qint16>(wave.data.constData() + i));
    }
    return samples;
}

constexpr int kFullScale = 32768;

void ExpectShortPlainPcmStartingWithTheVoice(const QString& path) {
    const std::optional<WaveFile> wave = ReadWaveFile(path);
    ASSERT_TRUE(wave.has_value()) << "missing or not RIFF/WAVE";
    EXPECT_EQ(wave->formatTag, 1) << "PCM";
    EXPECT_EQ(wave->channels, 1);
    ASSERT_EQ(wave->bitsPerSample, 16);
    ASSERT_GT(wave->sampleRate, 0u);

    const std::vector<int> samples = SamplesOf(*wave);
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(samples.size(), wave->sampleRate) << "shorter than a second";

    int peak = 0;
    for (int sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, kFullScale / 10) << "the voice is audible";

    // Digits follow each other briskly only if the voice starts at once.
    std::size_t firstSound = 0;
    while (firstSound < samples.size() && std::abs(samples[firstSound]) < kFullScale / 100) {
        ++firstSound;
    }
    EXPECT_LE(firstSound, wave->sampleRate * 30 / 1000) << "samples of near-silence at the start";
}

TEST(VoiceFilesTest, EachDigitAndThePointIsShortPlainPcmThatStartsWithTheVoice) {
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Point"}) {
        const QString path = QStringLiteral(ZETO_PROGRAM_DIR "/japanese/%1.wav").arg(name);
        SCOPED_TRACE(path.toStdString());
        ExpectShortPlainPcmStartingWithTheVoice(path);
    }
}

}  // namespace
}  // namespace zeto
