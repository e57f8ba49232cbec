#pragma once

#include <string>
#include <string_view>

#include "support/test_engine.h"

/// The user interface as a player meets it. A path names an active object by its own name, after those of as
/// many objects above it as it takes to tell it apart: "Claim", "Win/Claim".
namespace support {

/// Null when no active object has this path.
engine::GameObject* FindShown(std::string_view path);

inline bool IsShown(std::string_view path) {
    return FindShown(path) != nullptr;
}

/// The first text at or below the object. Throws when the object is not shown or has none.
std::string ShownText(std::string_view path);

/// Whether a tap on the middle of the object would reach its control now.
bool IsClickable(std::string_view path);

/// Taps the middle of the object, whatever may cover it. Throws when it is not shown.
void Click(TestEngine& engine, std::string_view path);

/// Waits for the object's control to be within reach, as when its popup is still opening, and taps it.
/// Throws when that does not come about.
void ClickWhenReady(TestEngine& engine, std::string_view path);

/// Types into whichever field has the focus.
void Type(TestEngine& engine, std::string_view text);

} // namespace support
