/*
 * Shows the game's frames in a desktop window through SDL and turns SDL's mouse, touch, key and
 * close events into InputEvents stamped with a frame number. Impl owns the SDL handles and does
 * the work behind GameWindow's methods. A Letterbox links the two sizes in both directions:
 * drawing fits the frame into the renderer's output, and pointer positions are taken from the
 * window back to game pixels, so resizing the window leaves the game's screen size alone. Showing
 * a frame uploads it to a texture that stays there, which lets a screenshot draw the same picture
 * again.
 */
#include "platform/render/GameWindow.h"
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <optional>

namespace careday {

namespace {

// A new window takes at most this part of the desktop.
constexpr float kMaxDesktopShare = 0.9f;
// Also the least size the window can be shrunk to, and the floor for resize().
constexpr int kMinWindowSide = 64;

struct KeyRow {
    SDL_Keycode sdl;
    Key key;
};
// Keys that are not in this table give no event.
constexpr std::array<KeyRow, 3> kKeyRows{{
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},  // a device's own back key
    {SDLK_SPACE, Key::Space},
}};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

// The handles stay null until open() fills them one by one, so an Impl can be destroyed at any
// stage of that.
struct GameWindow::Impl {
    int gameWidth = 0, gameHeight = 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // SDL counts the starts of a subsystem, so the destructor may quit video only if this Impl
    // started it.
    bool videoHeld = false;
    // The finger that is the pointer, while it is down.
    std::optional<SDL_FingerID> finger;

    // The reverse of the order of creation: the texture belongs to the renderer and the renderer
    // to the window.
    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // In window units, the ones mouse positions come in. On a dense display the renderer's output
    // can have more pixels than that, hence the separate inOutput() for drawing.
    Letterbox inWindow() const {
        // Starting at 1 keeps the size handed to fit() from being zero if SDL writes nothing.
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return Letterbox::fit(w, h, gameWidth, gameHeight);
    }
    Letterbox inOutput() const {
        int w = 1, h = 1;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) SDL_GetWindowSize(window, &w, &h);
        return Letterbox::fit(w, h, gameWidth, gameHeight);
    }

    void add(std::vector<InputEvent>& out, InputEvent e) {
        // Moves in a row shrink to the newest: move, move, press, move becomes move, press, move.
        // Only neighbours are merged, so a press or release keeps its place between the moves
        // around it.
        if (e.kind == InputKind::move && !out.empty() && out.back().kind == InputKind::move) {
            out.back() = e;
            return;
        }
        // Closing the last window makes SDL send both a window close and a quit; one close per
        // poll is kept.
        if (e.kind == InputKind::close &&
            std::any_of(out.begin(), out.end(), [](const InputEvent& o) { return o.kind == InputKind::close; }))
            return;
        out.push_back(e);
    }

    void translate(const SDL_Event& e, std::uint64_t frame, std::vector<InputEvent>& out) {
        // Key::Back only fills the key field here; kind tells that this is a pointer event.
        auto pointer = [&](InputKind kind, float windowX, float windowY) {
            add(out, {frame, kind, inWindow().toGame({windowX, windowY}, gameWidth, gameHeight), Key::Back});
        };
        // SDL gives finger positions as parts of the window from 0 to 1, so 0.25 in a window 800
        // wide is x 200. From there they take the same way as mouse positions.
        auto fingerAt = [&](InputKind kind, const SDL_TouchFingerEvent& f) {
            int w = 1, h = 1;
            SDL_GetWindowSize(window, &w, &h);
            pointer(kind, f.x * static_cast<float>(w), f.y * static_cast<float>(h));
        };
        switch (e.type) {
            case SDL_QUIT: add(out, {frame, InputKind::close, {}, Key::Back}); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) add(out, {frame, InputKind::close, {}, Key::Back});
                break;
            // Mouse events made from touches are left out: the finger itself is taken.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer(InputKind::press, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointer(InputKind::release, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer(InputKind::move, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_FINGERDOWN:
                // The first finger down is the pointer until it lifts. A second one is ignored
                // throughout, and it does not take over when the first lifts; it has to touch
                // anew.
                if (!finger) {
                    finger = e.tfinger.fingerId;
                    fingerAt(InputKind::press, e.tfinger);
                }
                break;
            case SDL_FINGERMOTION:
                // An empty finger equals no id, so motion without a tracked press gives nothing.
                if (finger == e.tfinger.fingerId) fingerAt(InputKind::move, e.tfinger);
                break;
            case SDL_FINGERUP:
                if (finger == e.tfinger.fingerId) {
                    finger.reset();
                    fingerAt(InputKind::release, e.tfinger);
                }
                break;
            case SDL_KEYDOWN:
                // A key held down counts once, however often the system repeats it.
                if (e.key.repeat) break;
                for (const KeyRow& row : kKeyRows)
                    if (row.sdl == e.key.keysym.sym) {
                        add(out, {frame, InputKind::key, {}, row.key});
                        break;
                    }
                break;
            default: break;
        }
    }

    // The clear paints the black bars beside the frame. Nothing is presented here, so show() can
    // present the result and screenshot() can read it back.
    void draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const Letterbox box = inOutput();
        const SDL_Rect dst{box.x, box.y, box.width, box.height};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }
};

bool GameWindow::probeDisplay(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL returns a negative number on failure, which counts as no display too.
    const bool any = SDL_GetNumVideoDisplays() > 0;
    if (!any) error = "the video driver has no display";
    // Gives back the start made above; open() makes its own.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return any;
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, int gameWidth, int gameHeight,
                                             std::string& error) {
    auto impl = std::make_unique<Impl>();
    // At least 1, as these sizes are divisors further down.
    impl->gameWidth = std::max(1, gameWidth);
    impl->gameHeight = std::max(1, gameHeight);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Set at once, so that each early return below also gives the video subsystem back when impl
    // is destroyed.
    impl->videoHeld = true;
    // SDL reads this hint when a texture is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The frame is drawn in software already: the window's plain framebuffer
    // is quicker than handing it to OpenGL (a software one, under Xvfb).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    int w = impl->gameWidth, h = impl->gameHeight;
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(0, &desk) == 0 && desk.w > 0 && desk.h > 0) {
        // One factor for both sides keeps the game's proportions, and the 1.0 keeps a small game
        // from being enlarged. A 1280x720 game on a 1024x768 desktop gets min(1, 0.72, 0.96) =
        // 0.72 and opens at 921x518.
        const float fit = std::min({1.0f, kMaxDesktopShare * static_cast<float>(desk.w) / static_cast<float>(w),
                                    kMaxDesktopShare * static_cast<float>(desk.h) / static_cast<float>(h)});
        w = std::max(kMinWindowSide, static_cast<int>(static_cast<float>(w) * fit));
        h = std::max(kMinWindowSide, static_cast<int>(static_cast<float>(h) * fit));
    }
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, kMinWindowSide, kMinWindowSide);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    // Has the game's size, not the window's: show() replaces its pixels and draw() scales it.
    impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      impl->gameWidth, impl->gameHeight);
    if (!impl->texture) {
        error = SDL_GetError();
        return nullptr;
    }
    // The frame's pixels replace the black below them whatever their alpha is.
    SDL_SetTextureBlendMode(impl->texture, SDL_BLENDMODE_NONE);
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, which a unique_ptr needs to delete it.
GameWindow::~GameWindow() = default;

int GameWindow::gameWidth() const { return impl_->gameWidth; }
int GameWindow::gameHeight() const { return impl_->gameHeight; }

// Empties SDL's queue. Everything found gets the same frame number, and moves are merged only
// within one call.
std::vector<InputEvent> GameWindow::poll(std::uint64_t frame) {
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->translate(e, frame, out);
    return out;
}

void GameWindow::show(const Canvas& frame) {
    // A canvas of another size is not uploaded, since the copy reads gameHeight rows of gameWidth
    // pixels from it; the window then shows the previous picture again.
    if (frame.width() == impl_->gameWidth && frame.height() == impl_->gameHeight)
        SDL_UpdateTexture(impl_->texture, nullptr, frame.pixels(), frame.width() * 4);
    impl_->draw();
    SDL_RenderPresent(impl_->renderer);
}

bool GameWindow::screenshot(const std::string& path, std::string& error) {
    int w = 1, h = 1;
    // The picture has the size of the window's output, black bars included, not the size of the
    // game.
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    // What was presented is gone from the back buffer: draw it again.
    impl_->draw();
    // A 32-bit ARGB surface, so that the mask below meets the alpha byte. The unique_ptr frees it
    // on each way out.
    std::unique_ptr<SDL_Surface, SurfaceFree> shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot || SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The window has no alpha of its own; what it shows is opaque.
    auto* bytes = static_cast<std::uint8_t*>(shot->pixels);
    for (int y = 0; y < h; ++y) {
        // Rows are found by pitch, as SDL may pad them beyond w * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * shot->pitch);
        // Sets the top byte and leaves the colour: 0x00336699 becomes 0xFF336699.
        for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    return writePngFast(shot.get(), path, error);
}

// In window units, the same fit that poll() uses for pointer positions.
Letterbox GameWindow::letterbox() const { return impl_->inWindow(); }

void GameWindow::resize(int width, int height) {
    SDL_SetWindowSize(impl_->window, std::max(kMinWindowSide, width), std::max(kMinWindowSide, height));
}

}  // namespace careday
