// Sound through SDL_mixer: channel 0 for effects, one channel per player, and the mixer's
// music stream for MIDI (FluidSynth with the General MIDI soundfont).
#pragma once

#include "platform/Audio.h"

#include <memory>

namespace ui {

// Opens the default audio device. Without a working one it says why on standard error and
// gives none: the application then runs silent.
std::unique_ptr<Audio> OpenSdlAudio();

} // namespace ui
