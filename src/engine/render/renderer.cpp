/*
 * Turns the registered drawables into a draw list and tells whether it has to be shown.
 * `CollectFrame` fills one of two lists and, if it differs from the other or the display is stale,
 * swaps it in. `ShowFrame` draws that list and uses the display unchecked, so it belongs after a
 * `CollectFrame` that returned true.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

int DepthOf(const GameObject* object) {
    int depth = 0;
    for (; object->Parent() != nullptr; object = object->Parent()) {
        ++depth;
    }
    return depth;
}

/// Whether a walk of the hierarchy, parents first, meets `a` before another object `b`.
bool ComesBefore(const GameObject* a, const GameObject* b) {
    // The deeper object climbs to the other's depth. If they meet there, one is an ancestor of the
    // other and comes first; otherwise both climb until they are siblings, or two roots.
    const int deeperBy = DepthOf(a) - DepthOf(b);
    for (int i = 0; i < deeperBy; ++i) {
        a = a->Parent();
    }
    for (int i = 0; i > deeperBy; --i) {
        b = b->Parent();
    }
    if (a == b) {
        return deeperBy < 0;
    }
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    const auto siblings = a->Parent() != nullptr ? a->Parent()->Children() : World::Instance().Roots();
    return *std::ranges::find_if(siblings, [&](const GameObject* one) { return one == a || one == b; }) == a;
}

} // namespace

void Renderer::Collect(DrawList& list) {
    list.Clear();
    list.screenSize = Screen::Instance().Size();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        list.background = Color::Hex(0x000000);
        return;
    }
    const float scale = camera->PixelsPerUnit();
    // World y points up and screen y down. At scale 50 with the origin at (400, 300), the world's
    // (1, 2) lands on (450, 200).
    list.worldToScreen = {{scale, 0}, {0, -scale}, camera->WorldToScreen({0, 0})};
    list.background = camera->background;

    Sort();
    for (auto first = _entries.begin(); first != _entries.end();) {
        const int order = first->drawable->SortingOrder();
        const auto last = std::find_if(first, _entries.end(), [&](const Entry& entry) {
            return entry.drawable->SortingOrder() != order;
        });
        // Within one sorting order the shadows all come first, so none falls on a drawable of that
        // order. Neither pass may add or remove drawables, which would invalidate the iterators.
        for (const auto pass : {&Drawable::DrawShadow, &Drawable::Draw}) {
            std::for_each(first, last,
                          [&](const Entry& entry) { RunGuarded([&] { (entry.drawable->*pass)(list); }); });
        }
        first = last;
    }
}

bool Renderer::CollectFrame() {
    if (!_display) {
        return false;
    }
    Collect(_next);
    if (_next == _shown && !_display->IsStale()) {
        return false;
    }
    std::swap(_next, _shown);
    return true;
}

void Renderer::ShowFrame() {
    RunGuarded([&] { _display->Show(_shown); });
}

void Renderer::Add(const Drawable& drawable) {
    // Only the address is kept, so a drawable must be removed before it is destroyed.
    _entries.push_back({&drawable, ++_arrivals});
    Resort();
}

void Renderer::Remove(const Drawable& drawable) {
    // Erasing keeps the others in order, so no new sort is needed.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.drawable == &drawable; });
}

void Renderer::Sort() {
    if (std::exchange(_sorted, true)) {
        return;
    }
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        if (a.drawable->SortingOrder() != b.drawable->SortingOrder()) {
            return a.drawable->SortingOrder() < b.drawable->SortingOrder();
        }
        if (&a.drawable->Owner() != &b.drawable->Owner()) {
            return ComesBefore(&a.drawable->Owner(), &b.drawable->Owner());
        }
        // Arrival numbers are unique, so drawables of one object keep a fixed order even though
        // `std::sort` is not stable.
        return a.arrival < b.arrival;
    });
}

} // namespace engine
