/*
 * Sets up a test harness that drives the program without a window or sound device. The constructor
 * moves the backend and the optional logging audio into the application but keeps raw pointers to
 * both, so later steps can feed input to the backend and read its clock. Each test also gets a
 * fresh temporary folder that stands in as the program folder. RunFor and Step convert the
 * program's end, signalled by ui::ProgramEnd, into a false result. The input helpers only queue
 * events; the events take effect during the next RunFor.
 */
#include "support/Headless.h"

#include "core/Globais.h"
#include "platform/SdlHandles.h"
#include "platform/headless/HeadlessAudio.h"
#include "program/Inicio.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testing_support {

HeadlessTest::HeadlessTest(std::uint32_t startTicks, Sound sound) {
    // Keep a raw pointer before ownership moves into the application, so the test can still push
    // input and read ticks afterwards.
    auto backend = std::make_unique<ui::HeadlessBackend>(startTicks);
    backend_ = backend.get();
    std::unique_ptr<ui::HeadlessAudio> audio;
    if (sound == Sound::Logged) {
        // The audio logs through the backend, so it needs the backend before both move into the
        // application.
        audio = std::make_unique<ui::HeadlessAudio>(*backend_);
        audio_ = audio.get();
    }
    app_ = std::make_unique<ui::Application>(std::move(backend), std::move(audio));
    char pattern[] = "/tmp/qvtestXXXXXX";
    // mkdtemp replaces the XXXXXX with a unique name and creates the folder; the trailing slash
    // lets later paths be joined with +.
    folder_ = std::string(mkdtemp(pattern)) + "/";
    RestauraEstado();
    // From here on the program treats the temporary folder as its own folder.
    PastaDoExecutavel = [this] { return folder_; };
}

HeadlessTest::~HeadlessTest() {
    // Destroy the application while its folder still exists, then delete the folder with
    // everything the test wrote into it.
    app_.reset();
    std::filesystem::remove_all(folder_);
}

bool HeadlessTest::Step(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const ui::ProgramEnd&) {
        return false;
    }
}

bool HeadlessTest::RunFor(std::uint32_t ms) {
    const std::uint32_t end = backend_->Ticks() + ms;
    return Step([&] {
        app_->SpinUntil(
            [&] {
                // Compare the signed difference so the check still works when the clock wraps.
                // With a start of 0xFFFFFF00 and ms 512, end is 0x100; at 0xFFFFFF80 the
                // difference is +0x180, and at 0x100 it is 0. The loop also keeps going until all
                // queued input has been handled.
                return static_cast<std::int32_t>(end - backend_->Ticks()) <= 0 &&
                       !backend_->InputPending();
            },
            end);
    });
}

void HeadlessTest::MoveTo(float x, float y, int buttons) {
    backend_->Push({ui::InputEvent::Kind::MouseMove, x, y, buttons, 0, 0});
}

void HeadlessTest::Click(float x, float y) {
    // The move comes first, so the press lands where the pointer now is.
    MoveTo(x, y);
    backend_->Push({ui::InputEvent::Kind::MouseDown, x, y, 1, 0, 0});
    backend_->Push({ui::InputEvent::Kind::MouseUp, x, y, 1, 0, 0});
}

void HeadlessTest::KeyDown(int key, int shift) {
    backend_->Push({ui::InputEvent::Kind::KeyDown, 0, 0, 0, shift, key});
}

void HeadlessTest::PressKey(int key, int shift) {
    int character = 0;
    // Backspace, Tab, Enter, Escape, Space and unshifted digits type their own code. A letter
    // types its small form unless Shift (bit 1) is held, so 'Q' with shift 0 types 'q'. Any other
    // key, such as '8' with Shift, types nothing here.
    if (key == 8 || key == 9 || key == 13 || key == 27 || key == ' ' ||
        (key >= '0' && key <= '9' && shift == 0)) {
        character = key;
    } else if (key >= 'A' && key <= 'Z') {
        character = (shift & 1) != 0 ? key : key - 'A' + 'a';
    }
    PressKey(key, shift, character);
}

void HeadlessTest::PressKey(int key, int shift, int character) {
    KeyDown(key, shift);
    if (character != 0) {
        backend_->Push({ui::InputEvent::Kind::KeyPress, 0, 0, 0, shift, character});
    }
}

void HeadlessTest::WriteFile(const std::string& relative, const std::string& content) {
    const std::filesystem::path path = folder_ + relative;
    // Create any missing subfolders, so that a name such as "a/b.txt" can be written.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string HeadlessTest::ReadFile(const std::string& relative) const {
    // If the file is missing, nothing is read and the result is an empty string.
    std::ifstream in(folder_ + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string BmpBytes(int width, int height) {
    const ui::SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 20, 40, 200));
    // The buffer is larger than any 24-bit BMP of this size plus its header: four bytes per pixel
    // plus 1024 bytes. It is then cut back to the number of bytes actually written.
    std::string bytes(static_cast<std::size_t>(width * height * 4 + 1024), '\0');
    const ui::RWopsPtr rw(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    SDL_SaveBMP_RW(s.get(), rw.get(), 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw.get())));
    return bytes;
}

} // namespace testing_support
