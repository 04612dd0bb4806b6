// Sound for tests: the silent backend on the headless backend's virtual clock, with every
// effect and player command logged.
#pragma once

#include "platform/SilentAudio.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class HeadlessBackend;

class HeadlessAudio : public SilentAudio {
  public:
    explicit HeadlessAudio(HeadlessBackend& clock);

    void PlayEffect(const std::string& path, int flags) override;
    std::unique_ptr<Voice> NewVoice(const std::string& name, std::function<void()> ended) override;

    // "effect <path> <flags>" and "<player> <command>[ <path>]", in order, paths as given.
    const std::vector<std::string>& Log() const;
    // Every effect played, with the virtual time it began.
    struct Effect {
        std::string path;
        std::uint32_t at;
    };
    const std::vector<Effect>& Effects() const;

  private:
    HeadlessBackend& clock_;
    // Shared with the voices, which may outlive this.
    std::shared_ptr<std::vector<std::string>> log_;
    std::vector<Effect> effects_;
};

} // namespace ui
