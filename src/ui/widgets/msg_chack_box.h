#pragma once

#include <functional>
#include <string>

#include "engine/canvas/controls.h"
#include "foundation/common.h"

namespace ringfall {

// The game's one yes-or-no box, made when it is first shown. A self-closing box closes on either
// answer. Any other is an advert offer: it stays open after yes, until the advert's success raises
// OnChackBoxOff or the player answers no. While it is open, Enter answers yes.
class MsgChackBox : public Component {
 public:
  using Answer = std::function<void()>;
  static constexpr char kPath[] = "Prefab/UI/MsgChackBox";

  // Empty until the first Show.
  static inline Handle<MsgChackBox> init;

  // Set by the template.
  Handle<Text> titleText;
  Handle<Button> m_YesBtn, m_NoBtn;
  Handle<Text> m_TxtYesBtn, m_TxtNoBtn;
  Handle<Node> m_ADImg;

  // Replaces whatever the box is asking. Either answer may be empty.
  static MsgChackBox& Show(std::string text, Answer onYes, Answer onNo, std::string okTxt,
                           std::string noTxt, bool selfDes, bool isAd);
  // The advert offers of a skill point and of coins.
  static MsgChackBox& ShowAddSkillPoint(Answer onYes, Answer onNo);
  static MsgChackBox& ShowAddCoin(Answer onYes, Answer onNo);
  static bool IsShown() { return init && init->GetNode().IsActive(); }

  // For a question whose no ends a game: players reach for Escape to pause, so only a tap on no
  // may decline it. Holds until the next question.
  void KeepNoFromEscape() { m_NoBtn->answersEscape = false; }

  virtual void InitState(std::string text, Answer onYes, Answer onNo, std::string okTxt,
                         std::string noTxt);
  void OnYesBtnClick() { RunAnswer(OnYes, m_SelfDes); }
  void OnNoBtnClick() { RunAnswer(OnNo, true); }
  void SetOff();
  void SetInteract(bool b) { m_YesBtn->interactable = b; }

  void OnCreate() override { m_NoAnswersEscape = m_NoBtn->answersEscape; }

 private:
  void RunAnswer(Answer answer, bool closes);

  Answer OnYes, OnNo;
  bool m_SelfDes = true;
  int m_QuestionsAsked = 0;
  // As the template made it.
  bool m_NoAnswersEscape = false;
  // What Enter worked before the box took it, and gets back when the box closes.
  Handle<Button> m_SelectedBefore;
};

}  // namespace ringfall
