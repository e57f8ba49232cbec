/*
 * Registers a component with `Renderer` while it is enabled, and asks for a new sort when its
 * order changes.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"

namespace engine {

void Drawable::SetSortingOrder(int order) {
    // Setting the same order again costs no sort.
    if (order != _sortingOrder) {
        _sortingOrder = order;
        Renderer::Instance().Resort();
    }
}

void Drawable::OnEnable() {
    Renderer::Instance().Add(*this);
}

void Drawable::OnDisable() {
    Renderer::Instance().Remove(*this);
}

} // namespace engine
