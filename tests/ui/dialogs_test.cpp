/*
 * Tests the question box and the toasts over the home screen. There is one box, which each
 * question takes over, so the tests check that handlers, pictures and subscriptions of an earlier
 * question do not reach a later one. Note records the answers in the order they come, and raising
 * OnChackBoxOff plays the part of an advert that has succeeded.
 */
#include "engine/time/clock.h"
#include "foundation/util_base.h"
#include "support/game_test.h"
#include "ui/forms/game_form.h"
#include "ui/forms/home_form.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

using UtilBase::ActionUtil::OnChackBoxOff;

class DialogsTest : public GameTest {
 protected:
  void SetUp() override { LaunchAtHome(); }

  MsgChackBox::Answer Note(const char* answer) {
    // Appends, so a handler that ran twice or out of turn would show in the text.
    return [this, answer] { answers += answer; };
  }
  void Confirm(MsgChackBox::Answer onYes) {
    MsgChackBox::Show("Sure?", std::move(onYes), {}, "Yes", "No", true, false);
  }
  void TapYes() { Tap(MsgChackBox::init->m_YesBtn->GetNode()); }

  std::string answers;
};

TEST_F(DialogsTest, AnAdvertOfferOutlastsYesAndLeavesNoHandlerBehind) {
  Clock::SetTimeScale(0);
  const MsgChackBox& box = MsgChackBox::ShowAddCoin(Note("yes "), Note("no "));
  RunSeconds(0.5f);
  Shot("advert_offer");
  EXPECT_EQ(box.GetNode().opacity, 1) << "it appears while time stands still";
  EXPECT_NE(box.titleText->GetText().find("100"), std::string::npos);
  EXPECT_TRUE(box.m_ADImg->IsActive());

  TapYes();
  // Yes only asks for the advert; the box waits for its success before it closes.
  EXPECT_TRUE(MsgChackBox::IsShown());
  OnChackBoxOff();
  EXPECT_FALSE(MsgChackBox::IsShown());
  EXPECT_EQ(OnChackBoxOff.Count(), 0u);

  // The same box comes back for another question, and Escape answers it with no, which must drop
  // the subscription as well.
  EXPECT_EQ(&MsgChackBox::ShowAddSkillPoint(Note("yes "), Note("no ")), &box);
  PressKey(KeyName::Escape);
  EXPECT_FALSE(MsgChackBox::IsShown());
  EXPECT_EQ(OnChackBoxOff.Count(), 0u);
  EXPECT_EQ(answers, "yes no ");
}

TEST_F(DialogsTest, ShowingAnOpenBoxReplacesItsQuestion) {
  MsgChackBox::ShowAddCoin(Note("advert "), {});
  Confirm(Note("first "));
  Confirm(Note("second "));
  OnChackBoxOff();
  ASSERT_TRUE(MsgChackBox::IsShown()) << "the advert's success is no answer to this question";
  EXPECT_FALSE(MsgChackBox::init->m_ADImg->IsActive());

  TapYes();
  // Neither the advert's handler nor the first question's has run, as each Show replaced the one
  // before.
  EXPECT_EQ(answers, "second ");
  EXPECT_FALSE(MsgChackBox::IsShown());
}

TEST_F(DialogsTest, AnAnswerMayAskTheNextQuestion) {
  // The handler opens the next question while the first is still being answered, so finishing the
  // first must not close the new one.
  Confirm([this] { MsgChackBox::ShowAddCoin(Note("advert "), {}); });
  TapYes();
  ASSERT_TRUE(MsgChackBox::IsShown());
  TapYes();
  EXPECT_EQ(answers, "advert ");
}

// Enter answers yes, as a tap on it would, and reaches nothing behind the box; once the box is
// gone it works the screen again.
TEST_F(DialogsTest, EnterAnswersYesAndThenWorksTheScreenBehind) {
  RunSeconds(2);
  const Button* start = Button::Selected();
  ASSERT_TRUE(start && Canvas::Current().CanReach(*start));
  // Escape means no, for which Confirm sets no handler, so only Enter adds to the answers.
  for (const KeyName answer : {KeyName::Enter, KeyName::Escape}) {
    Confirm(Note("yes "));
    EXPECT_FALSE(Canvas::Current().CanReach(*start));
    PressKey(answer);
    EXPECT_FALSE(MsgChackBox::IsShown());
    EXPECT_TRUE(UIMgr::HomeForm->IsOpen());
  }
  EXPECT_EQ(answers, "yes ");

  // With the box gone, the same key works the selected start button again.
  PressKey(KeyName::Enter);
  EXPECT_FALSE(UIMgr::HomeForm->IsOpen());
  EXPECT_TRUE(UIMgr::GameForm->IsOpen());
}

TEST_F(DialogsTest, ToastsTakeNoTouchesAndLeaveWhileTimeStandsStill) {
  Clock::SetTimeScale(0);
  const Handle<MsgPop> first = MsgPop::Show("First");
  RunSeconds(1);
  const Handle<MsgPop> second = MsgPop::Show("Second");
  EXPECT_EQ(lines.back(), "Second");
  ASSERT_TRUE(first);
  const Node* hit = Canvas::Current().Pick(first->popText->Rect().ScreenCenter());
  // The touch may land on nothing or on something behind the toast, but not on a part of the
  // toast.
  EXPECT_FALSE(hit && hit->TryGetAbove<MsgPop>());

  // A handle turns false once its toast is gone. The second was shown a second later, so it must
  // outlive the first.
  EXPECT_TRUE(RunUntil([&] { return !first; }, 3));
  EXPECT_TRUE(second);
  EXPECT_TRUE(RunUntil([&] { return !second; }, 3));
}

}  // namespace
}  // namespace ringfall
