#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Resources;

/// Sprites, text and the user interface are measured in design pixels: those of the default window.
constexpr float kPixelsPerUnit = 40;

/// A vector picture with its pivot at the centre: the asset sprites/NAME.svg, whose root element gives
/// `width` and `height` in design pixels. With `data-border="N"` there it is nine-sliced: drawn at another
/// size, its N outermost pixels keep their thickness.
class Sprite {
public:
    /// Throws when the root element or its size is missing, or its view box is not four numbers.
    Sprite(std::string name, std::string svg);

    /// The sprite of a name such as "pieces/key", shared through `Resources`. Throws when there is none.
    static std::shared_ptr<const Sprite> Load(const std::string& name);

    /// For `Resources`.
    static std::shared_ptr<const Sprite> Read(const Resources& resources, const std::string& name);

    const std::string& Name() const { return _name; }

    glm::vec2 PixelSize() const { return _size; }
    glm::vec2 WorldSize() const { return _size / kPixelsPerUnit; }

    /// In design pixels; 0 when the sprite is not nine-sliced.
    float Border() const { return _border; }

    /// Equal for sprites that look the same.
    std::size_t Fingerprint() const { return _fingerprint; }

    /// The rows from `first` up to `last` of the SVG document stretched to exactly `pixels`, as a document of
    /// their own.
    std::string SvgOfRows(glm::ivec2 pixels, int first, int last) const;

private:
    std::string _name;
    std::string _svg;
    std::size_t _fingerprint;
    glm::vec4 _viewBox{0, 0, 0, 0}; ///< Left, top, width and height.
    std::size_t _contentStart = 0;  ///< Just past the root's start tag.
    glm::vec2 _size{0, 0};
    float _border = 0;
};

using SharedSprite = std::shared_ptr<const Sprite>;

} // namespace engine
