// Checks the committed sounds in Assets/Audio: every name the game plays is
// there, decodes as 44.1 kHz Ogg Vorbis, is audible, stays below the peak
// limit, has a length that suits its use, loops cleanly when it is music, and
// sits at an even loudness with the others.

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace
{

enum class SoundKind
{
    Effect,  // one-shot effect
    Cue,     // an effect that follows an on-screen count, so it lasts as long as the count
    Voice,   // announcer call
    Music,   // looping music
};

struct RequiredSound
{
    const char* name;
    SoundKind kind;
};

// Every sound name the behaviours, menus and scenes ask for.
const RequiredSound kRequiredSounds[] = {
    {"Jump", SoundKind::Effect},
    {"Snatch", SoundKind::Effect},
    {"HitPunch", SoundKind::Effect},
    {"Doi", SoundKind::Effect},
    {"AlpacaSound", SoundKind::Effect},
    {"Score", SoundKind::Effect},
    {"Rolling", SoundKind::Effect},
    {"Ownage", SoundKind::Voice},
    {"Comeback", SoundKind::Voice},
    {"LUCKY", SoundKind::Voice},
    {"EndCountdown", SoundKind::Cue},
    {"End", SoundKind::Effect},
    {"TimeExtend", SoundKind::Voice},
    {"P1win", SoundKind::Voice},
    {"P2win", SoundKind::Voice},
    {"Selection", SoundKind::Effect},
    {"Kopi-soh", SoundKind::Voice},
    {"AhMaZone", SoundKind::Voice},
    {"Moleman", SoundKind::Voice},
    {"FishAman", SoundKind::Voice},
    {"Scarlett", SoundKind::Voice},
    {"Discharge", SoundKind::Voice},
    {"Alpaca", SoundKind::Voice},
    {"Random", SoundKind::Voice},
    {"BallImpact", SoundKind::Effect},
    {"PunchWhoosh", SoundKind::Effect},
    {"Countdown", SoundKind::Cue},
    {"Cheer", SoundKind::Effect},
    {"MenuMusic", SoundKind::Music},
    {"AbyssMusic", SoundKind::Music},
    {"IcyMountainMusic", SoundKind::Music},
    {"VolcanoMusic", SoundKind::Music},
    {"WindMusic", SoundKind::Music},
    {"EndMusic", SoundKind::Music},
};

constexpr int kSampleRate = 44100;
constexpr double kPeakLimitDb = -1.0;
constexpr double kSilenceRmsDb = -45.0;
// Even loudness: effects, cues and voices within this spread of each other ...
constexpr double kShortSoundSpreadDb = 4.0;
// ... and music this far below their median, so calls stay on top of it.
constexpr double kMusicBelowMinDb = 1.0;
constexpr double kMusicBelowMaxDb = 8.0;
// A seam no larger than four typical sample-to-sample steps is inaudible; a
// click is a step many times the waveform's usual motion.
constexpr double kLoopStepMaxRatio = 4.0;

struct LengthRange
{
    double minSeconds;
    double maxSeconds;
};

LengthRange LengthFor(SoundKind kind)
{
    switch (kind)
    {
    case SoundKind::Effect: return {0.03, 3.0};
    // the match-start count runs five seconds and ends on the start horn
    case SoundKind::Cue: return {1.0, 6.0};
    case SoundKind::Voice: return {0.3, 4.0};
    case SoundKind::Music: return {60.0, 120.0};
    }
    return {0.0, 0.0};
}

struct DecodedSound
{
    bool ok = false;
    int channels = 0;
    int sampleRate = 0;
    // interleaved, scaled to [-1, 1)
    std::vector<double> samples;

    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate ? double(Frames()) / sampleRate : 0.0; }
};

std::string AudioPath(const std::string& name)
{
    return std::string(COURTCLASH_SOURCE_DIR) + "/Assets/Audio/" + name + ".ogg";
}

DecodedSound Decode(const std::string& name)
{
    DecodedSound sound;
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_filename(AudioPath(name).c_str(), &channels, &rate, &output);
    if (frames > 0 && output && channels > 0)
    {
        sound.ok = true;
        sound.channels = channels;
        sound.sampleRate = rate;
        sound.samples.resize(std::size_t(frames) * channels);
        for (std::size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = output[i] / 32768.0;
    }
    std::free(output);
    return sound;
}

double ToDb(double linear)
{
    return 20.0 * std::log10(std::max(linear, 1e-12));
}

double PeakDb(const DecodedSound& sound)
{
    double peak = 0.0;
    for (double s : sound.samples)
        peak = std::max(peak, std::abs(s));
    return ToDb(peak);
}

double RmsDb(const DecodedSound& sound)
{
    double sum = 0.0;
    for (double s : sound.samples)
        sum += s * s;
    return 10.0 * std::log10(std::max(sum / std::max<std::size_t>(sound.samples.size(), 1), 1e-24));
}

// One second-order section, run in direct form I.
struct Biquad
{
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The loudness meters' pre-filter: a +4 dB shelf above about 1.7 kHz (the
// ear's sensitivity to presence) and a high-pass near 38 Hz.
std::vector<Biquad> LoudnessFilter(double rate)
{
    const double pi = std::numbers::pi;
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    const double qh = 0.5003270373238773;
    a0 = 1.0 + k / qh + k * k;
    Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / qh + k * k) / a0};
    return {shelf, highPass};
}

// Mean-square loudness (LUFS-like) of 400 ms blocks every 100 ms, channels summed
// in power.  A sound shorter than a block is measured as one block.
std::vector<double> BlockLoudness(const DecodedSound& sound)
{
    const std::size_t frames = sound.Frames();
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < sound.channels; ++c)
    {
        auto filters = LoudnessFilter(sound.sampleRate);
        for (std::size_t i = 0; i < frames; ++i)
        {
            double v = sound.samples[i * sound.channels + c];
            for (auto& f : filters)
                v = f.Step(v);
            power[i] += v * v;
        }
    }
    const std::size_t block = std::min<std::size_t>(frames, std::size_t(0.4 * sound.sampleRate));
    const std::size_t hop = std::size_t(0.1 * sound.sampleRate);
    std::vector<double> prefix(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i)
        prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames && block > 0; start += hop)
    {
        const double meanSquare = (prefix[start + block] - prefix[start]) / block;
        blocks.push_back(-0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)));
    }
    return blocks;
}

// How loud a short sound feels: its loudest block.
double ShortSoundLoudness(const DecodedSound& sound)
{
    const auto blocks = BlockLoudness(sound);
    return blocks.empty() ? -70.0 : *std::max_element(blocks.begin(), blocks.end());
}

// How loud music feels over its length: the gated mean of its blocks.
double MusicLoudness(const DecodedSound& sound)
{
    auto mean = [](const std::vector<double>& lufs) {
        double sum = 0.0;
        for (double l : lufs)
            sum += std::pow(10.0, l / 10.0);
        return 10.0 * std::log10(sum / lufs.size());
    };
    std::vector<double> blocks;
    for (double l : BlockLoudness(sound))
        if (l > -70.0)
            blocks.push_back(l);
    if (blocks.empty())
        return -70.0;
    const double relativeGate = mean(blocks) - 10.0;
    std::erase_if(blocks, [&](double l) { return l <= relativeGate; });
    return mean(blocks);
}

// The largest step from the last sample to the first (where a loop joins),
// as a multiple of the waveform's RMS step from one sample to the next.
double LoopStepRatio(const DecodedSound& sound)
{
    const std::size_t frames = sound.Frames();
    double worst = 0.0;
    for (int c = 0; c < sound.channels && frames > 1; ++c)
    {
        auto at = [&](std::size_t i) { return sound.samples[i * sound.channels + c]; };
        double sumSquares = 0.0;
        for (std::size_t i = 1; i < frames; ++i)
            sumSquares += (at(i) - at(i - 1)) * (at(i) - at(i - 1));
        const double typicalStep = std::sqrt(sumSquares / (frames - 1)) + 1e-9;
        worst = std::max(worst, std::abs(at(0) - at(frames - 1)) / typicalStep);
    }
    return worst;
}

// What the tests need to know about one file.  Music decodes to hundreds of
// megabytes in all, so each file is decoded once and only these figures kept.
struct SoundFacts
{
    bool ok = false;
    int channels = 0;
    int sampleRate = 0;
    double seconds = 0.0;
    double peakDb = -240.0;
    double rmsDb = -240.0;
    double loudness = -70.0;  // loudest block for short sounds, gated mean for music
    double loopStepRatio = 0.0;
};

const SoundFacts& FactsOf(const RequiredSound& required)
{
    static std::map<std::string, SoundFacts> cache;
    auto found = cache.find(required.name);
    if (found != cache.end())
        return found->second;
    SoundFacts& facts = cache[required.name];
    const DecodedSound sound = Decode(required.name);
    if (!sound.ok)
        return facts;
    facts.ok = true;
    facts.channels = sound.channels;
    facts.sampleRate = sound.sampleRate;
    facts.seconds = sound.Seconds();
    facts.peakDb = PeakDb(sound);
    facts.rmsDb = RmsDb(sound);
    const bool music = required.kind == SoundKind::Music;
    facts.loudness = music ? MusicLoudness(sound) : ShortSoundLoudness(sound);
    facts.loopStepRatio = music ? LoopStepRatio(sound) : 0.0;
    return facts;
}

std::string TestName(const testing::TestParamInfo<RequiredSound>& info)
{
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class SoundContentTest : public testing::TestWithParam<RequiredSound>
{
};

TEST_P(SoundContentTest, DecodesAudiblyWithinPeakAndLength)
{
    const RequiredSound& required = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(AudioPath(required.name))) << AudioPath(required.name);
    const SoundFacts& facts = FactsOf(required);
    ASSERT_TRUE(facts.ok) << required.name << " does not decode as Ogg Vorbis";
    EXPECT_EQ(facts.sampleRate, kSampleRate);
    EXPECT_TRUE(facts.channels == 1 || facts.channels == 2) << facts.channels << " channels";
    EXPECT_GT(facts.rmsDb, kSilenceRmsDb) << "too quiet to hear";
    EXPECT_LE(facts.peakDb, kPeakLimitDb);
    const LengthRange range = LengthFor(required.kind);
    EXPECT_GE(facts.seconds, range.minSeconds);
    EXPECT_LE(facts.seconds, range.maxSeconds);
}

INSTANTIATE_TEST_SUITE_P(RequiredSounds, SoundContentTest, testing::ValuesIn(kRequiredSounds), TestName);

// Music repeats with its last sample followed by its first: that step must
// look like any other step of the waveform, not like a click.
TEST(SoundContentLoopTest, MusicLoopsWithoutAClick)
{
    for (const RequiredSound& required : kRequiredSounds)
    {
        if (required.kind != SoundKind::Music)
            continue;
        const SoundFacts& facts = FactsOf(required);
        ASSERT_TRUE(facts.ok) << required.name;
        EXPECT_LE(facts.loopStepRatio, kLoopStepMaxRatio) << required.name;
    }
}

TEST(SoundContentLoudnessTest, EffectsAndVoicesMatchAndMusicSitsBelowThem)
{
    std::vector<std::pair<double, std::string>> shortSounds;
    std::vector<std::pair<double, std::string>> music;
    for (const RequiredSound& required : kRequiredSounds)
    {
        const SoundFacts& facts = FactsOf(required);
        ASSERT_TRUE(facts.ok) << required.name;
        auto& list = required.kind == SoundKind::Music ? music : shortSounds;
        list.emplace_back(facts.loudness, required.name);
    }
    std::sort(shortSounds.begin(), shortSounds.end());
    const auto& quietest = shortSounds.front();
    const auto& loudest = shortSounds.back();
    EXPECT_LE(loudest.first - quietest.first, kShortSoundSpreadDb)
        << quietest.second << " " << quietest.first << " vs " << loudest.second << " " << loudest.first;
    const double median = shortSounds[shortSounds.size() / 2].first;
    for (const auto& [loudness, name] : music)
    {
        EXPECT_GE(median - loudness, kMusicBelowMinDb) << name << " " << loudness << " vs " << median;
        EXPECT_LE(median - loudness, kMusicBelowMaxDb) << name << " " << loudness << " vs " << median;
    }
}

} // namespace
