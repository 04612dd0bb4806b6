// The program's sound without a device, on the generated content's files and virtual time:
// nothing is heard, but every sound lasts its file's playing length.
#include "platform/SilentAudio.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MediaPlayer.h"
#include "platform/SoundFile.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const std::string kSons = std::string(QV_GAME_DIR) + "/sons/";
const std::string kAudio = std::string(QV_GAME_DIR) + "/audio/";

struct Players : ui::Form {
    ui::MediaPlayer voice{*this, "voice"};
    std::vector<std::uint32_t> ends; // when each play reported its end
};

class NoSoundDevice : public testing::Test {
  protected:
    NoSoundDevice() {
        auto backend = std::make_unique<ui::HeadlessBackend>();
        backend_ = backend.get();
        // No audio given: the application's own fallback, as without a device.
        app_ = std::make_unique<ui::Application>(std::move(backend));
        players_ = std::make_shared<Players>();
        players_->Load();
        players_->voice.Done = [this](int) { players_->ends.push_back(Now()); };
    }

    std::uint32_t Now() { return backend_->Ticks(); }
    // Runs the event loop on virtual time up to the tick `until`.
    void RunTo(std::uint32_t until) {
        app_->SpinUntil([&] { return static_cast<std::int32_t>(until - Now()) <= 0; }, until);
    }
    ui::MediaPlayer& Open(const std::string& path) {
        players_->voice.FileName = path;
        players_->voice.Command("open");
        return players_->voice;
    }

    ui::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<ui::Application> app_;
    std::shared_ptr<Players> players_;
};

TEST_F(NoSoundDevice, AWaitedEffectTakesItsOwnLength) {
    const std::string longer = kSons + "tempoesg-01.WAV";
    const std::string shorter = kSons + "click.WAV";
    const std::uint32_t length = ui::SoundDurationMs(shorter).value();
    ASSERT_GT(ui::SoundDurationMs(longer).value(), length);

    std::uint32_t start = Now();
    ui::PlaySoundFile(longer, ui::SND_ASYNC | ui::SND_NODEFAULT);
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(dynamic_cast<ui::SilentAudio&>(app_->audio()).EffectPlaying(), longer);
    // A waited effect cuts the one that plays and waits for its own end only.
    ui::PlaySoundFile(shorter, ui::SND_NODEFAULT);
    EXPECT_EQ(Now() - start, length);
    EXPECT_EQ(dynamic_cast<ui::SilentAudio&>(app_->audio()).EffectPlaying(), "");

    start = Now();
    ui::PlaySoundFile(kSons + "naoexiste.WAV", ui::SND_NODEFAULT);
    EXPECT_EQ(Now(), start);
}

TEST_F(NoSoundDevice, ANarrationEndsAfterItsLengthAndAStoppedOneWaits) {
    const std::string path = kAudio + "valores-01.wav";
    const std::uint32_t length = ui::SoundDurationMs(path).value();
    ui::MediaPlayer& voice = Open(path);

    std::uint32_t start = Now();
    voice.Command("play");
    RunTo(start + length + 5000);
    EXPECT_EQ(players_->ends, std::vector<std::uint32_t>{start + length});
    // Played to its end, it stays silent until it is rewound.
    voice.Command("play");
    RunTo(Now() + 2 * length);
    EXPECT_EQ(players_->ends.size(), 1u);

    // Stopped halfway, it never ends by itself; played again, it plays the rest.
    players_->ends.clear();
    voice.Command("prev");
    voice.Command("play");
    RunTo(Now() + length / 2);
    voice.Command("stop");
    RunTo(Now() + 10 * length);
    EXPECT_TRUE(players_->ends.empty());
    start = Now();
    voice.Command("play");
    RunTo(start + length);
    EXPECT_EQ(players_->ends, std::vector<std::uint32_t>{start + length - length / 2});
}

TEST_F(NoSoundDevice, TheMusicPlaysOnceForItsLength) {
    const std::string path = kSons + "gamebgm.mid";
    const std::uint32_t length = ui::SoundDurationMs(path).value();
    ASSERT_GT(length, 1000u);
    ui::MediaPlayer& music = Open(path);
    const std::uint32_t start = Now();
    music.Command("play");
    RunTo(start + length - 1);
    EXPECT_TRUE(players_->ends.empty());
    RunTo(start + 3 * length);
    EXPECT_EQ(players_->ends, std::vector<std::uint32_t>{start + length});
}

} // namespace
