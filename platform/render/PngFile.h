#pragma once
#include <string>

struct SDL_Surface;

namespace careday {

// Writes a surface as an 8-bit RGBA PNG, compressed at zlib's fastest level:
// a snapshot's pixels come back exactly, and the writing costs a fraction of
// the default level. On failure returns false and says why in `error`.
bool writePngFast(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace careday
