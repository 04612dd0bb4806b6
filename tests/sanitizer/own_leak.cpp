// Leaks on purpose: the sanitizer suite must still report a leak in the program's own code,
// whatever it suppresses in the system's libraries. A leak made through SDL's allocator passes
// through SDL's own frames, so a suppression naming SDL would hide it: it must be reported too.
#include <SDL.h>

#include <memory>

namespace {

void ForgetABuffer() {
    static_cast<void>(std::make_unique<char[]>(4321).release());
}

void ForgetAnSdlBuffer() {
    static_cast<void>(SDL_malloc(5432));
}

} // namespace

int main() {
    ForgetABuffer();
    ForgetAnSdlBuffer();
    return 0;
}
