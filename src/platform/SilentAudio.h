// Sound without a device: nothing is heard, but every sound lasts as long as its file plays,
// on the backend's clock, so that the program keeps the time it keeps with sound. A waited
// effect sleeps for its length, and a player reports the end of each play after its length.
#pragma once

#include "platform/Audio.h"

#include <memory>
#include <string>

namespace ui {

class Backend;

class SilentAudio : public Audio {
  public:
    explicit SilentAudio(Backend& clock);
    ~SilentAudio() override;

    void PlayEffect(const std::string& path, int flags) override;
    // Sleeps up to `maxMs`, no further than the effect's end.
    bool WaitEffect(std::uint32_t maxMs) override;
    std::unique_ptr<Voice> NewVoice(const std::string& name, std::function<void()> ended) override;
    std::optional<std::uint32_t> NextDeadline() const override;
    // Ends the plays whose time has come.
    void Update(std::uint32_t now) override;

    // The effect that would sound now (its path as given), or "".
    std::string EffectPlaying() const;
    // Whether the named player would sound now.
    bool Playing(const std::string& name) const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

} // namespace ui
