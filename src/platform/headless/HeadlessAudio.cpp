/*
 * Test audio that keeps SilentAudio's timing but records what the program asked for. Each effect
 * and each player command becomes a line in a shared log, and each effect is also kept with the
 * clock ticks at its start. Voices are wrapped so that each command is logged under the player's
 * name before it is carried out.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/headless/HeadlessBackend.h"

namespace ui {

namespace {

// Logs each command under the player's name, then carries it out.
class LoggedVoice : public Voice {
  public:
    LoggedVoice(std::unique_ptr<Voice> voice, std::string name,
                std::weak_ptr<std::vector<std::string>> log)
        : voice_(std::move(voice)), name_(std::move(name)), log_(std::move(log)) {}

    void Open(const std::string& path) override {
        Note("open " + path);
        voice_->Open(path);
    }
    void Close() override {
        Note("close");
        voice_->Close();
    }
    void Play() override {
        Note("play");
        voice_->Play();
    }
    void Stop() override {
        Note("stop");
        voice_->Stop();
    }
    void Rewind() override {
        // Rewind is written to the log as "prev".
        Note("prev");
        voice_->Rewind();
    }

  private:
    void Note(const std::string& command) {
        if (auto log = log_.lock()) {
            log->push_back(name_ + " " + command);
        }
    }

    std::unique_ptr<Voice> voice_;
    std::string name_;
    // Weak, so a voice that outlives the HeadlessAudio stops logging instead of keeping the log
    // alive.
    std::weak_ptr<std::vector<std::string>> log_;
};

} // namespace

HeadlessAudio::HeadlessAudio(HeadlessBackend& clock)
    : SilentAudio(clock), clock_(clock), log_(std::make_shared<std::vector<std::string>>()) {}

void HeadlessAudio::PlayEffect(const std::string& path, int flags) {
    log_->push_back("effect " + path + " " + std::to_string(flags));
    effects_.push_back({path, clock_.Ticks()});
    // Recorded before delegating, so an effect whose length is unknown still appears in the log
    // and in Effects.
    SilentAudio::PlayEffect(path, flags);
}

std::unique_ptr<Voice> HeadlessAudio::NewVoice(const std::string& name,
                                               std::function<void()> ended) {
    return std::make_unique<LoggedVoice>(SilentAudio::NewVoice(name, std::move(ended)), name, log_);
}

const std::vector<std::string>& HeadlessAudio::Log() const {
    return *log_;
}

const std::vector<HeadlessAudio::Effect>& HeadlessAudio::Effects() const {
    return effects_;
}

} // namespace ui
