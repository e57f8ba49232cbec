/*
 * Supplies the building blocks of the screens, each made from simpler ones. `AddRect` makes a
 * placed and sized child, `AddImage` gives it a sprite, and tiles, pills, buttons, panels and
 * fields are images with more added. The functions return references to components in the scene,
 * so callers can adjust the result or hand it to a controller. Later children lie in front of
 * earlier ones, which makes the order of the calls matter.
 */
#include "app/screens/widgets.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/fonts.h"
#include "engine/scene/world.h"

namespace app {
namespace {

using engine::GameObject;

/// The face of a button lies this far above its centre, because of the lip below it.
constexpr glm::vec2 kFaceCentre{0, 2.5F};
constexpr float kButtonPadding = 22;
constexpr float kIconGap = 10;

constexpr glm::vec2 kRibbonSize{376, 78};
constexpr glm::vec2 kRibbonTailOffset{208, -4};

constexpr float kFieldHeight = 54;
constexpr float kFieldPadding = 16;

// The object must have a `RectTransform`.
glm::vec2 SizeOf(const GameObject& object) {
    return object.GetComponent<engine::RectTransform>().size;
}

} // namespace

GameObject& CreateCanvas(std::string name, int sortingOrder) {
    return engine::World::Instance()
        .Create(std::move(name))
        .AddComponent<engine::Canvas>(sortingOrder)
        .Owner();
}

GameObject& AddRect(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    return parent.AddChild(std::move(name), position).AddComponent<engine::RectTransform>(size).Owner();
}

engine::Image& AddImage(GameObject& parent, const std::string& sprite, glm::vec2 position) {
    return AddImage(parent, sprite, position, engine::Sprite::Load(sprite)->PixelSize());
}

engine::Image& AddImage(GameObject& parent, const std::string& sprite, glm::vec2 position, glm::vec2 size) {
    // Names the object after the last part of the path, so "ui/coin" gives "coin". Without a
    // slash, `rfind` returns `npos`, adding 1 wraps it to 0, and the whole name is kept.
    GameObject& object = AddRect(parent, sprite.substr(sprite.rfind('/') + 1), position, size);
    return object.AddComponent<engine::Image>(engine::Sprite::Load(sprite));
}

engine::Image& AddTile(GameObject& parent, glm::vec2 position, glm::vec2 size, engine::Color color) {
    engine::Image& tile = AddImage(parent, "ui/tile", position, size);
    tile.color = color;
    return tile;
}

engine::Image& AddPill(GameObject& parent, glm::vec2 position, glm::vec2 size) {
    engine::Image& pill = AddImage(parent, "ui/pill", position, size);
    pill.color = theme::kPill;
    return pill;
}

engine::Text& AddLabel(GameObject& parent, std::string text, glm::vec2 position, float width, float fontSize,
                       engine::Color color) {
    // Only explicit line breaks count, so "a\nb" gives a height of two lines and an empty text
    // that of one. Text that has to wrap belongs in `AddParagraph`.
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    GameObject& object =
        AddRect(parent, "Label", position, {width, lines * fontSize * engine::Fonts::kLineHeight});
    auto& label = object.AddComponent<engine::Text>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::Text& AddCaption(GameObject& parent, std::string text, glm::vec2 position, float width,
                         float fontSize) {
    engine::Text& caption = AddLabel(parent, std::move(text), position, width, fontSize, theme::kWhite);
    caption.shadow = theme::kTextShadow;
    return caption;
}

engine::Text& AddParagraph(GameObject& parent, std::string text, glm::vec2 position, glm::vec2 size) {
    engine::Text& paragraph = AddLabel(parent, std::move(text), position, size.x);
    // `AddLabel` has sized the height by the line breaks in the text, which says nothing about
    // wrapped lines, so the caller's height replaces it.
    paragraph.Rect().size = size;
    paragraph.wraps = true;
    return paragraph;
}

GameObject& AddDimmer(GameObject& parent, std::string name) {
    auto& shade =
        AddRect(parent, std::move(name), {0, 0}, engine::Canvas::kSize).AddComponent<engine::Image>();
    shade.color = theme::kDimmer;
    // Keeps clicks from reaching what lies behind the dimmer.
    shade.blocksPointer = true;
    // The canvas's design size may be smaller than the view, so the shade stretches in both
    // directions.
    shade.Rect().fillsViewWidth = true;
    shade.Rect().fillsViewHeight = true;
    return shade.Owner();
}

Panel AddPanel(GameObject& parent, std::string title, float height) {
    engine::Image& sheet = AddImage(parent, "ui/panel", {0, 0}, {theme::kPanelWidth, height});
    sheet.blocksPointer = true;
    GameObject& body = sheet.Owner();

    // The heading is centred on the sheet's upper edge, so half of the ribbon stands out above it:
    // a sheet 350 high has it at y = 175.
    GameObject& heading = body.AddChild("Title", {0, height / 2});
    for (const float side : {-1.0F, 1.0F}) {
        const glm::vec2 position{side * kRibbonTailOffset.x, kRibbonTailOffset.y};
        // The sprite is used as it is on the left, where the scale is 1, and mirrored on the
        // right, where it is -1. Both tails come before the ribbon, which covers their inner ends.
        AddImage(heading, "ui/ribbon_tail", position).Owner().SetLocalScale({-side, 1});
    }
    AddImage(heading, "ui/button_red", {0, 0}, kRibbonSize);
    const float titleWidth = kRibbonSize.x - 4 * kButtonPadding;
    return {body, AddCaption(heading, std::move(title), kFaceCentre, titleWidth, theme::kTitleFont)};
}

// Puts the button at the ribbon's upper right corner, so `panel` must come from `AddPanel`. For a
// height of 350, the ribbon's top is at (350 + 78) / 2 = 214 and the button's centre at 206.
engine::Button& AddCloseButton(const Panel& panel) {
    const glm::vec2 position{kRibbonSize.x / 2 - 2, (SizeOf(panel.body).y + kRibbonSize.y) / 2 - 8};
    GameObject& object = AddImage(panel.body, "ui/close", position).Owner();
    object.SetName("Close");
    return object.AddComponent<engine::Button>();
}

engine::Button& AddButton(GameObject& parent, std::string name, ButtonKind kind, glm::vec2 position,
                          glm::vec2 size) {
    // The order must match the values of `ButtonKind`, which serve as indices. `at` throws for a
    // value outside the array.
    constexpr std::array kSprites{"ui/button_green", "ui/button_blue", "ui/button_red"};
    GameObject& object =
        AddImage(parent, kSprites.at(static_cast<std::size_t>(kind)), position, size).Owner();
    object.SetName(std::move(name));
    return object.AddComponent<engine::Button>();
}

// The kind also decides the size: green gives 300 by 74 with the large font, any other 230 by 62
// with the body font. The text doubles as the object's name.
TextButton AddTextButton(GameObject& parent, const std::string& text, ButtonKind kind, glm::vec2 position) {
    const bool isMain = kind == ButtonKind::Green;
    const glm::vec2 size = isMain ? theme::kMainButton : theme::kMinorButton;
    engine::Button& button = AddButton(parent, text, kind, position, size);
    const float fontSize = isMain ? theme::kLargeFont : theme::kBodyFont;
    return {button, AddCaption(button.Owner(), text, kFaceCentre, size.x - 2 * kButtonPadding, fontSize)};
}

// Puts the icon at the left end of the label's room and leaves the rest to the text. With a room
// of 256 centred at 0 and an icon 40 wide, the icon is centred at (40 - 256) / 2 = -108 and ends
// at -88; the room shrinks to 206, moves to 25 and starts at -78, a gap of 10. The icon must be
// placed before the room shrinks, as its position depends on the old width.
void AddButtonIcon(const TextButton& button, const std::string& sprite) {
    engine::RectTransform& room = button.label.Rect();
    const glm::vec2 centre = room.AnchoredPosition();
    const float width = engine::Sprite::Load(sprite)->PixelSize().x;
    AddImage(button.button.Owner(), sprite, centre + glm::vec2((width - room.size.x) / 2, 0));
    room.size.x -= width + kIconGap;
    room.SetAnchoredPosition(centre + glm::vec2((width + kIconGap) / 2, 0));
}

TextButton AddAdButton(GameObject& parent, const std::string& text, glm::vec2 position) {
    const TextButton button = AddTextButton(parent, text, ButtonKind::Green, position);
    AddButtonIcon(button, "ui/icon_ad");
    return button;
}

engine::Button& AddIconButton(GameObject& parent, std::string name, const std::string& sprite,
                              glm::vec2 position) {
    engine::Button& button =
        AddButton(parent, std::move(name), ButtonKind::Blue, position, theme::kIconButton);
    // Raised to the middle of the button's face, like a caption.
    AddImage(button.Owner(), sprite, kFaceCentre);
    return button;
}

engine::InputField& AddInputField(GameObject& parent, std::string name, std::string placeholder,
                                  glm::vec2 position, float width) {
    GameObject& object = AddImage(parent, "ui/field", position, {width, kFieldHeight}).Owner();
    object.SetName(std::move(name));
    const auto addLine = [&](std::string text, engine::Color color) -> engine::Text& {
        engine::Text& line =
            AddLabel(object, std::move(text), {0, 0}, width - 2 * kFieldPadding, theme::kBodyFont, color);
        line.alignment = engine::TextAlignment::Left;
        return line;
    };
    auto& field = object.AddComponent<engine::InputField>();
    // The typed text and the placeholder occupy the same place, with the same font and alignment.
    // The field gets the placeholder as a whole object, but the label as a `Text`.
    field.label = addLine("", theme::kInk);
    field.placeholder = addLine(std::move(placeholder), theme::kFaintInk).Owner();
    return field;
}

} // namespace app
