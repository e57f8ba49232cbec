/*
 * Centres one sprite on the main camera's object, so that it follows the camera.
 */
#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {

void Backdrop::Draw(DrawList& list) const {
    const Camera& camera = *Camera::Main();
    // The visible size is in world units but a command's is in design pixels, hence the factor.
    list.AddSprite({.sprite = _sprite,
                    .placement = InPixels({.origin = camera.Owner().Position()}),
                    .size = camera.VisibleSize() * kPixelsPerUnit});
}

} // namespace engine
