#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "app/screens/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

/// The parts that screens are built from. Each `Add` makes a new last child of `parent`, so it is drawn over
/// the earlier ones. A position is the widget's centre, in canvas units from the parent's centre, y up.
namespace app {

/// A new root object with a canvas.
engine::GameObject& CreateCanvas(std::string name, int sortingOrder);

/// An empty rectangle.
engine::GameObject& AddRect(engine::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);

/// The sprite of a name such as "ui/coin", at its own size or at `size`.
engine::Image& AddImage(engine::GameObject& parent, const std::string& sprite, glm::vec2 position);
engine::Image& AddImage(engine::GameObject& parent, const std::string& sprite, glm::vec2 position,
                        glm::vec2 size);

/// A rectangle with rounded corners, and one with round ends for heights from 44.
engine::Image& AddTile(engine::GameObject& parent, glm::vec2 position, glm::vec2 size, engine::Color color);
engine::Image& AddPill(engine::GameObject& parent, glm::vec2 position, glm::vec2 size);

/// One line of text, or as many as it has line breaks, shrunk to `width` if need be.
engine::Text& AddLabel(engine::GameObject& parent, std::string text, glm::vec2 position, float width,
                       float fontSize = theme::kBodyFont, engine::Color color = theme::kInk);

/// White text with a shadow, for buttons and the dark background.
engine::Text& AddCaption(engine::GameObject& parent, std::string text, glm::vec2 position, float width,
                         float fontSize);

/// Running text that wraps within `size`.
engine::Text& AddParagraph(engine::GameObject& parent, std::string text, glm::vec2 position, glm::vec2 size);

/// Darkens the whole window and blocks the buttons behind it. Whatever it is to set off goes inside.
engine::GameObject& AddDimmer(engine::GameObject& parent, std::string name);

struct Panel {
    engine::GameObject& body; ///< Content goes here, from `kPanelHeadroom` below the top edge down.
    engine::Text& title;
};
constexpr float kPanelHeadroom = 50;

/// A sheet of the theme's width in the middle of `parent`, with a title ribbon across its top edge.
Panel AddPanel(engine::GameObject& parent, std::string title, float height);

/// The round button named "Close" on the corner of a panel's ribbon.
engine::Button& AddCloseButton(const Panel& panel);

/// Green invites, blue is the plain choice, red warns.
enum class ButtonKind { Green, Blue, Red };

/// A button with an empty face.
engine::Button& AddButton(engine::GameObject& parent, std::string name, ButtonKind kind, glm::vec2 position,
                          glm::vec2 size);

struct TextButton {
    engine::Button& button;
    engine::Text& label;
};

/// A button with a text, which is also its object's name. A green one is larger than the others.
TextButton AddTextButton(engine::GameObject& parent, const std::string& text, ButtonKind kind,
                         glm::vec2 position);

/// Puts a sprite at the left end of a button and moves its text aside. Icons line up in the order of adding.
void AddButtonIcon(const TextButton& button, const std::string& sprite);

/// A green button whose icon says that it leads to an ad.
TextButton AddAdButton(engine::GameObject& parent, const std::string& text, glm::vec2 position);

/// A small blue button with a sprite on it.
engine::Button& AddIconButton(engine::GameObject& parent, std::string name, const std::string& sprite,
                              glm::vec2 position);

engine::InputField& AddInputField(engine::GameObject& parent, std::string name, std::string placeholder,
                                  glm::vec2 position, float width);

} // namespace app
