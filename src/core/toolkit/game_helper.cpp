/*
 * Gathers independent helpers for screen ratio, rounding, child objects, image and sprite sizes,
 * colours and dates. Image sizes rest on `HeightPerWidth`, `GetRatio` and the sprite scale on the
 * main camera's aspect. The date conversion first unifies separators and letter case, on which the
 * pattern in `ParseDateTime` depends.
 */
#include "core/toolkit/game_helper.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>

#include "engine/base/parse_number.h"
#include "engine/base/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/html_color.h"
#include "engine/scene/world.h"

namespace GameHelper {
namespace {

using engine::GameObject;
using engine::World;

constexpr float kPortraitAspect = 9.0F / 16;

float CameraAspect() {
    const glm::vec2 view = engine::Camera::Main()->VisibleSize();
    return view.x / view.y;
}

/// A copy, since callbacks may change the children on the way through them.
std::vector<GameObject*> ChildrenOf(const GameObject& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

float HeightPerWidth(const engine::Sprite& sprite) {
    return sprite.WorldSize().y / sprite.WorldSize().x;
}

std::optional<engine::LocalTime> ParseDateTime(const std::string& text) {
    enum Group { First = 1, Second, Third, Hour, Minute, Seconds, HalfOfDay };
    const std::regex pattern(
        R"((\d{4}|\d\d?)/(\d\d?)/(\d{4}|\d\d?)(?:[ T](\d\d?):(\d\d?)(?::(\d\d?))? ?(AM|PM)?)?)");
    std::smatch match;
    // Exactly one end must be a four-digit year: "3/5/24" is refused, and so is a year at both
    // ends.
    if (!std::regex_match(text, match, pattern) || (match.length(First) == 4) == (match.length(Third) == 4)) {
        return std::nullopt;
    }
    const auto number = [&](Group group) { return engine::ParseNumber<int>(match.str(group)).value_or(0); };

    constexpr int kNoon = 12;
    int hour = number(Hour);
    if (match[HalfOfDay].matched && hour <= kNoon) {
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12, as in 15 PM, is
        // taken as it stands.
        hour = hour % kNoon + (match[HalfOfDay] == "PM" ? kNoon : 0);
    }
    // Without a leading year the month comes first, so "5/3/2024" is 3 May here, while
    // `TimeInGame::ToString` writes the day first.
    const bool yearFirst = match.length(First) == 4;
    return engine::FromCivil({.year = number(yearFirst ? First : Third),
                              .month = number(yearFirst ? Second : First),
                              .day = number(yearFirst ? Third : Second),
                              .hour = hour,
                              .minute = number(Minute),
                              .second = number(Seconds)});
}

} // namespace

float GetRatio() {
    return CameraAspect() / kPortraitAspect;
}

float Round(float value, int digits) {
    const float power = std::pow(10.0F, static_cast<float>(digits));
    // In the default rounding mode halves go to the even neighbour: 0.125 to two digits is 0.12.
    return std::nearbyint(value * power) / power;
}

void DeleteAllChilds(const GameObject& t) {
    // This walks the live list, so it relies on `Destroy` leaving that list alone during the loop.
    for (GameObject* child : t.Children()) {
        World::Instance().Destroy(*child);
    }
}

void HideAllChilds(const GameObject& t) {
    for (GameObject* child : ChildrenOf(t)) {
        child->SetActive(false);
    }
}

void DeleteDestroyImmediateAllChilds(const GameObject& t) {
    for (GameObject* child : ChildrenOf(t)) {
        if (!child->IsDestroyed()) {
            World::Instance().DestroyImmediate(*child);
        }
    }
}

std::vector<GameObject*> GetAllObjectsInScene() {
    std::vector<GameObject*> objects;
    for (GameObject* root : World::Instance().SceneRoots()) {
        root->CollectSubtree(objects);
    }
    return objects;
}

void SetSizeFollowWidth(const engine::Image& img, int maxWidth) {
    if (img.sprite) {
        const auto width = static_cast<float>(maxWidth);
        // `maxWidth` is the resulting width, not a limit: 200 with a sprite twice as wide as high
        // gives 200 by 100.
        img.Rect().size = {width, HeightPerWidth(*img.sprite) * width};
    }
}

void SetSizeFollowHeight(const engine::Image& img, int maxHeight) {
    if (img.sprite) {
        const auto height = static_cast<float>(maxHeight);
        img.Rect().size = {height / HeightPerWidth(*img.sprite), height};
    }
}

glm::vec2 GetSizeScaleOfSprite(const engine::SpriteRenderer& sprite) {
    if (!sprite.sprite) {
        throw std::invalid_argument(fmt::format("'{}' has no sprite to measure", sprite.Owner().Name()));
    }
    // Makes the sprite as wide as a view 2 units high. At an aspect of 0.5, a sprite 4 units wide
    // gets 0.25 on both axes.
    return glm::vec2(2 * CameraAspect() / sprite.sprite->WorldSize().x);
}

engine::Color GetColorFromString(std::string_view hex) {
    // Unreadable text gives transparent black, which a caller cannot tell from a parsed colour of
    // that value.
    return engine::ParseHtmlColor(hex).value_or(engine::Color{0, 0, 0, 0});
}

engine::LocalTime ConvertStringToDateTime(std::string_view s) {
    std::string text = engine::ToUpper(engine::Trimmed(s));
    // With both replacements "2024-03-05T10_30" becomes "2024/03/05T10:30", which the pattern
    // accepts.
    std::ranges::replace(text, '-', '/');
    std::ranges::replace(text, '_', ':');
    const std::optional<engine::LocalTime> time = ParseDateTime(text);
    if (!time) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a date", s));
    }
    return *time;
}

} // namespace GameHelper
