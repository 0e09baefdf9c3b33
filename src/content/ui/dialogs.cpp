#include "content/content.h"
#include "content/ui/kit.h"
#include "engine/scene/template.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

Text& CaptionOf(const Button& button) { return button.GetNode().Find("Caption").Get<Text>(); }

// The veil keeps fingers, and with them Enter and Escape, from whatever lies behind the box.
void BuildConfirmBox(Node& node) {
  constexpr Vec2 kButtonSize{420, 108};
  node.Add<UiRect>().Fill();
  AddVeil(node);
  Node& panel = AddPanel(node, "Panel", {{}, {1060, 500}}, Palette::kBlue).GetNode();

  auto& box = node.Add<MsgChackBox>();
  box.titleText = AddText(panel, "Question", {{0, 80}, {940, 240}}, FontSize::kButton);
  box.m_NoBtn = AddButton(panel, "No", {{-240, -140}, kButtonSize}, "", ButtonStyle::Cancel);
  box.m_YesBtn = AddButton(panel, "Yes", {{240, -140}, kButtonSize}, "", ButtonStyle::Primary);
  box.m_TxtNoBtn = CaptionOf(*box.m_NoBtn);
  box.m_TxtYesBtn = CaptionOf(*box.m_YesBtn);
  box.m_ADImg = AddIcon(box.m_YesBtn->GetNode(), "Advert", "ui/advert",
                        {{62, 2}, {56, 56}, Anchor::kLeft}, Palette::kNavy)
                    .GetNode();
  AddPopIn(node, panel);
}

// It sits in the band of titles along the top, clear of the confirm box, over which it is often
// shown while time stands still, and of what a form holds in its middle, such as the shop's panels.
void BuildToast(Node& node) {
  constexpr float kSeconds = 2.4f;
  node.Add<UiRect>(Vec2{}, Vec2{0, -88}).SetAnchor(Anchor::kTop);
  Image& plate = AddPanel(node, "Panel", {{}, {900, 100}}, Palette::kOrange);
  plate.color.a = 1;
  Node& panel = plate.GetNode();

  auto& toast = node.Add<MsgPop>();
  toast.popText = AddText(panel, "Text", {{}, {840, 84}}, FontSize::kBody);

  auto& player = node.Add<ClipPlayer>();
  player.playOnEnable = true;
  player.realTime = true;
  player.AddClip("Pop", kSeconds)
      .Fade(node, {{0, 0}, {0.15f, 1}, {kSeconds - 0.4f, 1}, {kSeconds, 0}})
      .Move(panel,
            {{0, {0, -30}}, {0.25f, {}, Ease::OutBack}, {kSeconds - 0.4f, {}}, {kSeconds, {0, 40}}})
      .Call(kSeconds, [&toast] { toast.SelfDes(); });
}

}  // namespace

void RegisterDialogTemplates() {
  Template::Register(MsgChackBox::kPath, BuildConfirmBox);
  Template::Register(MsgPop::kPath, BuildToast);
}

}  // namespace ringfall
