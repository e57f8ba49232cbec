#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Not premultiplied; in the byte order that OpenGL drivers take without converting.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {})
        : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    /// Keeps the memory where it is enough. The pixels are left for the caller to overwrite.
    void Reshape(glm::ivec2 size) {
        _size = size;
        _pixels.resize(std::max(_pixels.size(), Bytes() / sizeof(Pixel)));
    }

    glm::ivec2 Size() const { return _size; }
    std::size_t Bytes() const { return sizeof(Pixel) * _size.x * _size.y; }

    /// Bytes from one row to the next.
    int Pitch() const { return _size.x * static_cast<int>(sizeof(Pixel)); }

    Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }
    const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _size.x; }

private:
    glm::ivec2 _size{0, 0};
    std::vector<Pixel> _pixels;
};

} // namespace engine
