/*
 * Asks questions through one shared box and runs the answer that the player picks. Show hands each
 * question to InitState, which stores the answers and gives the yes button the selection. A click
 * leads to RunAnswer, which may end in SetOff; that hides the box and gives the selection back.
 */
#include "ui/widgets/msg_chack_box.h"

#include "battle/progression/const.h"
#include "engine/scene/template.h"
#include "foundation/util_base.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

using UtilBase::ActionUtil::OnChackBoxOff;
using UtilBase::LangUtil::GetStr;

MsgChackBox& OfferAdvert(std::string text, MsgChackBox::Answer onYes, MsgChackBox::Answer onNo) {
  return MsgChackBox::Show(std::move(text), std::move(onYes), std::move(onNo), GetStr("ADBtnKEY"),
                           GetStr("NoKEY"), false, true);
}

}  // namespace

MsgChackBox& MsgChackBox::Show(std::string text, Answer onYes, Answer onNo, std::string okTxt,
                               std::string noTxt, bool selfDes, bool isAd) {
  if (!init) {
    init = Template::Load(kPath).Instantiate(UIMgr::ChackBoxForm->GetNode()).Get<MsgChackBox>();
  }
  MsgChackBox& box = *init;
  box.GetNode().SetActive(true);
  box.InitState(std::move(text), std::move(onYes), std::move(onNo), std::move(okTxt),
                std::move(noTxt));
  box.m_SelfDes = selfDes;
  box.m_ADImg->SetActive(isAd);
  // The box is reused, so a listener from an earlier offer would otherwise still be there for the
  // new question.
  OnChackBoxOff.Remove(box);
  if (!selfDes) OnChackBoxOff.Add(box, [&box] { box.SetOff(); });
  return box;
}

MsgChackBox& MsgChackBox::ShowAddSkillPoint(Answer onYes, Answer onNo) {
  return OfferAdvert(GetStr("AdAddSKPKEY", Const::ADGetSkp), std::move(onYes), std::move(onNo));
}

MsgChackBox& MsgChackBox::ShowAddCoin(Answer onYes, Answer onNo) {
  return OfferAdvert(GetStr("AdAddCoinKEY", Const::ADGetCoin), std::move(onYes), std::move(onNo));
}

void MsgChackBox::InitState(std::string text, Answer onYes, Answer onNo, std::string okTxt,
                            std::string noTxt) {
  ++m_QuestionsAsked;
  titleText->SetText(std::move(text));
  OnYes = std::move(onYes);
  OnNo = std::move(onNo);
  m_TxtYesBtn->SetText(std::move(okTxt));
  m_TxtNoBtn->SetText(std::move(noTxt));
  SetInteract(true);
  // Undoes a KeepNoFromEscape that was meant for the question before.
  m_NoBtn->answersEscape = m_NoAnswersEscape;
  // A question that replaces an open one leaves Enter's way back as it was.
  if (Button::Selected() != m_YesBtn.Get()) m_SelectedBefore = Button::Selected();
  m_YesBtn->Select();
  m_YesBtn->onClick.Set(*this, [this] { OnYesBtnClick(); });
  m_NoBtn->onClick.Set(*this, [this] { OnNoBtnClick(); });
}

// An answer may ask the next question, so it runs as a copy and leaves that question open.
void MsgChackBox::RunAnswer(Answer answer, bool closes) {
  // If the answer to question 3 shows question 4, the count has moved on to 4 when the answer
  // returns, so SetOff is skipped and question 4 stays open.
  const int question = m_QuestionsAsked;
  if (answer) answer();
  if (closes && question == m_QuestionsAsked) SetOff();
}

void MsgChackBox::SetOff() {
  // If the box is already hidden, only its listener is removed; the selection is left to whatever
  // holds it now.
  if (GetNode().IsActiveInHierarchy()) {
    m_YesBtn->onClick.Clear();
    m_NoBtn->onClick.Clear();
    GetNode().SetActive(false);
    // Unless the answer opened a screen that took Enter for itself.
    if (Button::Selected() == m_YesBtn.Get() && m_SelectedBefore) m_SelectedBefore->Select();
  }
  OnChackBoxOff.Remove(*this);
}

}  // namespace ringfall
