#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/calendar.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace GameHelper {

/// The main camera's aspect relative to 9:16. Throws when there is no camera.
float GetRatio();

/// A half goes to the even neighbour. Negative `digits` round to tens, hundreds and so on.
float Round(float value, int digits);

/// Destroys the children at the end of the frame.
void DeleteAllChilds(const engine::GameObject& t);

void HideAllChilds(const engine::GameObject& t);
void DeleteDestroyImmediateAllChilds(const engine::GameObject& t);

/// Active or not, each before its children. Objects that are kept across scenes belong to none.
std::vector<engine::GameObject*> GetAllObjectsInScene();

/// These size the image's rectangle to its sprite's proportions, and do nothing without a sprite.
void SetSizeFollowWidth(const engine::Image& img, int maxWidth);
void SetSizeFollowHeight(const engine::Image& img, int maxHeight);

/// The scale at which the sprite is as wide as a view of this shape that is two units high.
/// Throws when there is no camera or no sprite.
glm::vec2 GetSizeScaleOfSprite(const engine::SpriteRenderer& sprite);

/// Transparent black for a text that `engine::ParseHtmlColor` cannot read.
engine::Color GetColorFromString(std::string_view hex);

/// Reads year/month/day or month/day/year, and after it an optional hour:minute or hour:minute:second with an
/// optional AM or PM. "-" may stand for "/" and "_" for ":", as in a file name. Throws for anything else.
engine::LocalTime ConvertStringToDateTime(std::string_view s);

using engine::StartOfDay;

} // namespace GameHelper
