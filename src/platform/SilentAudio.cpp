/*
 * Keeps time for sounds that are never heard, on the backend's clock. A shared State holds the
 * latest effect and a map of Tracks by id. NewVoice adds a Track and returns a SilentVoice that
 * reaches it through a weak pointer and erases it when destroyed. A voice must Open a file before
 * Play does anything, and a play ends only when Update is called, which fires the track's ended
 * callback.
 */
#include "platform/SilentAudio.h"

#include "platform/Backend.h"
#include "platform/SoundFile.h"

#include <algorithm>
#include <map>

namespace ui {

namespace {

// Timing of one player. playing is set only while length holds a value, because Play requires one
// and Load clears playing.
struct Track {
    std::string name;
    std::function<void()> ended;
    std::optional<std::uint32_t> length; // set while a file is open
    std::uint32_t position = 0;
    bool playing = false;
    std::uint32_t startedAt = 0;

    // Time the current play reaches its end: started at 5000 with 1000 of 3000 ms already played,
    // it gives 7000.
    std::uint32_t Due() const { return startedAt + (*length - position); }
    // A file of that length opened at its beginning, or no file.
    void Load(std::optional<std::uint32_t> fileLength) {
        length = fileLength;
        position = 0;
        playing = false;
    }
};

} // namespace

struct SilentAudio::State {
    Backend& clock;
    std::string effect;
    std::uint32_t effectEnd = 0;
    // The end of the last effect started; a missing one has nothing to wait for.
    std::uint32_t waitEnd = 0;
    std::map<int, Track> tracks;
    int nextId = 0;

    std::uint32_t Now() const { return clock.Ticks(); }

    // Banks the time played since Play, capped at the length: position 1000, started at 5000 and
    // paused at 9000 with length 3000 leaves 3000.
    void Pause(Track& t) {
        if (t.playing) {
            t.position = std::min(*t.length, t.position + (Now() - t.startedAt));
            t.playing = false;
        }
    }
};

namespace {

class SilentVoice : public Voice {
  public:
    SilentVoice(std::weak_ptr<SilentAudio::State> state, int id)
        : state_(std::move(state)), id_(id) {}
    // The entry leaves the map with its voice; once SilentAudio is destroyed there is nothing to
    // erase.
    ~SilentVoice() override {
        if (auto s = state_.lock()) {
            s->tracks.erase(id_);
        }
    }
    SilentVoice(const SilentVoice&) = delete;
    SilentVoice& operator=(const SilentVoice&) = delete;

    void Open(const std::string& path) override {
        Act([&](SilentAudio::State&, Track& t) { t.Load(SoundDurationMs(path)); });
    }
    void Close() override {
        Act([](SilentAudio::State&, Track& t) { t.Load(std::nullopt); });
    }
    void Play() override {
        Act([](SilentAudio::State& s, Track& t) {
            // A play that ran to its end stays there until Rewind or a new Open resets position.
            if (t.length && !t.playing && t.position < *t.length) {
                t.playing = true;
                t.startedAt = s.Now();
            }
        });
    }
    void Stop() override {
        Act([](SilentAudio::State& s, Track& t) {
            if (t.length) {
                s.Pause(t);
            }
        });
    }
    void Rewind() override {
        Act([](SilentAudio::State&, Track& t) {
            t.playing = false;
            t.position = 0;
        });
    }

  private:
    // Does nothing once SilentAudio is destroyed; otherwise the track exists, since it lives as
    // long as this voice.
    template <class F> void Act(F change) {
        if (auto s = state_.lock()) {
            change(*s, s->tracks.at(id_));
        }
    }

    std::weak_ptr<SilentAudio::State> state_;
    int id_;
};

} // namespace

SilentAudio::SilentAudio(Backend& clock)
    : state_(std::make_shared<State>(State{clock, {}, 0, 0, {}, 0})) {}

SilentAudio::~SilentAudio() = default;

void SilentAudio::PlayEffect(const std::string& path, int) {
    // Set first so that a file of unknown length leaves nothing to wait for, while effect and
    // effectEnd keep the previous effect.
    state_->waitEnd = state_->Now();
    const auto length = SoundDurationMs(path);
    if (!length) {
        return;
    }
    state_->effect = path;
    state_->effectEnd = state_->waitEnd = state_->Now() + *length;
}

bool SilentAudio::WaitEffect(std::uint32_t maxMs) {
    const std::int32_t left = Until(state_->waitEnd, state_->Now());
    if (left > 0) {
        state_->clock.Sleep(std::min(maxMs, static_cast<std::uint32_t>(left)));
    }
    // True once the end has passed after this sleep, so a caller can wait in slices of maxMs.
    return Until(state_->waitEnd, state_->Now()) <= 0;
}

std::unique_ptr<Voice> SilentAudio::NewVoice(const std::string& name, std::function<void()> ended) {
    const int id = state_->nextId++;
    Track& t = state_->tracks[id];
    t.name = name;
    t.ended = std::move(ended);
    return std::make_unique<SilentVoice>(state_, id);
}

std::optional<std::uint32_t> SilentAudio::NextDeadline() const {
    std::optional<std::uint32_t> next;
    const std::uint32_t now = state_->Now();
    for (const auto& [id, t] : state_->tracks) {
        // Keeps the earliest Due among playing tracks, ranked by time left from now; nullopt when
        // none plays.
        if (t.playing && (!next || Until(t.Due(), now) < Until(*next, now))) {
            next = t.Due();
        }
    }
    return next;
}

void SilentAudio::Update(std::uint32_t now) {
    for (auto& [id, t] : state_->tracks) {
        if (t.playing && Until(t.Due(), now) <= 0) {
            t.playing = false;
            // Leaving position at the length keeps Play from restarting the track until it is
            // rewound or reopened.
            t.position = *t.length;
            if (t.ended) {
                t.ended();
            }
        }
    }
}

std::string SilentAudio::EffectPlaying() const {
    return Until(state_->effectEnd, state_->Now()) > 0 ? state_->effect : std::string();
}

bool SilentAudio::Playing(const std::string& name) const {
    // Players may share a name; any one of them playing counts.
    return std::any_of(state_->tracks.begin(), state_->tracks.end(), [&](const auto& entry) {
        return entry.second.name == name && entry.second.playing;
    });
}

} // namespace ui
