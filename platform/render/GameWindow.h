#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/InputFile.h"
#include "platform/render/Letterbox.h"

namespace careday {

// The game's window: SDL2, resizable, drawn by SDL's software renderer. The
// game's screen keeps its size in pixels and is letterboxed into the window.
// The left mouse button and the first finger are the pointer, Escape (and a
// device's back key) the back key, space the space key; closing the window
// is a close event.
class GameWindow {
public:
    // Whether a window could be opened here; the reason in error when not.
    static bool probeDisplay(std::string& error);
    // Null, with the reason in error, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> open(const std::string& title, int gameWidth, int gameHeight,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    int gameWidth() const;
    int gameHeight() const;

    // Everything that happened since the last call, as events of the given
    // frame in game pixels, in the order they came (moves between two other
    // events folded into the last one).
    std::vector<InputEvent> poll(std::uint64_t frame);

    // Shows a frame of the game's size.
    void show(const Canvas& frame);
    // Writes what the window shows now, bars included, as a PNG.
    bool screenshot(const std::string& path, std::string& error);

    // Where the game's screen lies in the window now.
    Letterbox letterbox() const;
    // Window pixels, as a person dragging its edge would set them.
    void resize(int width, int height);

private:
    struct Impl;
    explicit GameWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace careday
