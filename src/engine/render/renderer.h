#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/facility.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"

namespace engine {

class Drawable;

/// Gathers what the running `Drawable`s draw, as the main camera sees it, and shows it. Main thread only.
class Renderer : public Facility<Renderer> {
public:
    /// Without a display, frames draw nothing and cost nothing.
    explicit Renderer(std::unique_ptr<Display> display) : _display(std::move(display)) {}

    /// Replaces the content of `list` with the scene as it is now.
    void Collect(DrawList& list);

    /// For the engine: gathers the scene, and answers whether to show it: whether it looks other than it did
    /// in the last frame, or the display asks for it again.
    bool CollectFrame();

    /// For the engine: shows what `CollectFrame` gathered. Reads no game object and writes none.
    void ShowFrame();

private:
    friend class Drawable;

    struct Entry {
        const Drawable* drawable;
        std::uint64_t arrival; ///< Orders the drawables of one object.
    };

    void Add(const Drawable& drawable);
    void Remove(const Drawable& drawable);
    void Resort() { _sorted = false; }
    void Sort();

    std::unique_ptr<Display> _display;
    std::vector<Entry> _entries;
    std::uint64_t _arrivals = 0;
    bool _sorted = true;
    DrawList _shown;
    DrawList _next;
};

} // namespace engine
