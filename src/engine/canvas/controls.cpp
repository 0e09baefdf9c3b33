/*
 * Holds the state of buttons, toggles, sliders and text fields and mirrors it in the nodes that
 * show it. Changes by finger and by code go through the same setters, which update the value, then
 * its display, and only then tell listeners. The selected button and the focused field live in one
 * service per scene, so each has a single holder at a time.
 */
#include "engine/canvas/controls.h"

#include "engine/canvas/finger_router.h"
#include "engine/canvas/utf8.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr char kCaret[] = "|";

// The controls that keys go to.
struct Focus : Service {
  static Focus& Current() { return Scene::Current().GetService<Focus>(); }

  Handle<Button> button;
  Handle<InputField> field;
};

}  // namespace

Vec2 Control::KeyPressPoint() const {
  if (const UiRect* rect = GetNode().TryGet<UiRect>()) return rect->ScreenCenter();
  return Canvas::Current().GetCamera().WorldToScreen(GetNode().Position());
}

void Control::OnDisable() { FingerRouter::Current().Release(GetNode()); }

void Button::Select() { Focus::Current().button = this; }

Button* Button::Selected() {
  const Handle<Button>& button = Focus::Current().button;
  return button.IsAlive() ? button.Get() : nullptr;
}

void Toggle::SetOn(bool on) {
  if (on == m_On) return;
  if (on && m_Group) {
    // Works on a copy, since a listener may make a toggle join or leave the group meanwhile. This
    // toggle is a member too, but is still off, so its own call returns at once.
    for (const Handle<Toggle>& member : std::vector(m_Group->m_Members)) {
      if (member) member->SetOn(false);
    }
    // One of their handlers may have ticked this one already.
    if (m_On) return;
  }
  m_On = on;
  ShowMark();
  onChanged(on);
}

void Toggle::JoinGroup(ToggleGroup& group) {
  if (m_Group) std::erase(m_Group->m_Members, Handle<Toggle>(this));
  m_Group = group;
  group.m_Members.emplace_back(this);
}

void Toggle::OnPointerClick(const Pointer&) {
  if (!m_On || !m_Group) SetOn(!m_On);
}

void Toggle::ShowMark() const {
  if (mark) mark->SetActive(m_On);
}

Slider::Slider(float min, float max, float value)
    : m_Min(min), m_Max(max), m_Value(Clamp(value, min, max)) {}

void Slider::SetValue(float value) {
  const float before = m_Value;
  // A rect without width can make the finger's share 0/0. NaN would differ from every value and so
  // be announced each time; it becomes the minimum instead.
  m_Value = std::isnan(value) ? m_Min : Clamp(value, m_Min, m_Max);
  ShowValue();
  if (m_Value != before) onChanged(m_Value);
}

void Slider::OnPointerMove(const Pointer& pointer) {
  const UiRect& rect = GetNode().Get<UiRect>();
  Vec2 local;
  if (!rect.ScreenToLocal(pointer.position, Canvas::Current().GetCamera(), local)) return;
  // On a rect from -100 to 100, a finger at 50 has the share 150 / 200 = 0.75, which is 7.5 in a
  // range of 0 to 10.
  SetValue(Lerp(m_Min, m_Max, (local.x - rect.LocalBounds().min.x) / rect.Size().x));
}

void Slider::ShowValue() const {
  const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void InputField::SetText(std::string text) {
  std::u32string characters = DecodeUtf8(text);
  // Filters before cutting, so dropped characters use up none of `maxLength`, and cuts decoded
  // characters, so none is split into stray bytes.
  std::erase_if(characters, [](char32_t c) { return c < U' ' || c == kReplacementCharacter; });
  m_Text = EncodeUtf8(characters.substr(0, maxLength));
  ShowText();
}

void InputField::EraseLast() {
  std::u32string characters = DecodeUtf8(m_Text);
  if (!characters.empty()) characters.pop_back();
  SetText(EncodeUtf8(characters));
}

InputField* InputField::Focused() {
  InputField* field = Focus::Current().field.Get();
  return field && field->IsUsable() ? field : nullptr;
}

void InputField::DropFocus() {
  // The focus is cleared before the redraw, because ShowText adds the caret to whichever field
  // Focused returns.
  if (const auto field = std::exchange(Focus::Current().field, nullptr)) field->ShowText();
}

void InputField::OnPointerClick(const Pointer&) {
  DropFocus();
  Focus::Current().field = this;
  ShowText();
}

void InputField::OnDisable() {
  Control::OnDisable();
  // Asks the service itself, as Focused hides a field that is no longer usable.
  if (Focus::Current().field.Get() == this) DropFocus();
}

void InputField::ShowText() const {
  if (label) label->SetText(Focused() == this ? m_Text + kCaret : m_Text);
}

}  // namespace engine
