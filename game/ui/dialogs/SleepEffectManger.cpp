/*
 * Plays a full-screen effect when the sleep event arrives, with game time paused for its length.
 * OnShowSleepEffect takes the pause, puts the parts in their start state and builds one tween
 * sequence; OnSequenceEnd hides the parts and gives the pause back. These two must stay paired, as
 * the pause is released nowhere else in the class. A missing part does not shift the timing of the
 * others.
 */
#include "game/ui/dialogs/SleepEffectManger.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"

namespace {

// A fade of a widget's alpha, bound to the widget.
template <class W>
eng::TweenPtr FadeOf(W* widget, float alpha, float seconds) {
  // The tween looks the widget up through the handle on each call, so one destroyed during the
  // fade is skipped. The getter then answers white just to have a value.
  eng::Handle<W> target(widget);
  return eng::Tweens::Fade(
      target, [target] { return target ? target->color() : eng::Color::white(); },
      [target](const eng::Color& c) {
        if (W* live = target.get()) live->SetColor(c);
      },
      alpha, seconds);
}

// `bar` must not be null; the callers test it first.
eng::TweenPtr BarTo(eng::Image* bar, float scaleY, float seconds) {
  return eng::Tweens::ScaleY(bar->transform(), scaleY, seconds)->SetEase(eng::Ease::Linear);
}

}  // namespace

void SleepEffectManger::Start() {
  SetAssertBaseOnStatus(false);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GUI_SHOW_SLEEP_EFFECT, this,
                                         &SleepEffectManger::OnShowSleepEffect);
  mIsListening = true;
}

void SleepEffectManger::OnDisable() {
  // While the application quits, the notification bus is left alone.
  if (!mIsListening || mIsDuringQuit) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GUI_SHOW_SLEEP_EFFECT, this,
                                            &SleepEffectManger::OnShowSleepEffect);
  mIsListening = false;
}

void SleepEffectManger::SetAssertBaseOnStatus(bool isShow) {
  eng::Image* topBar = top.get();
  eng::Image* bottomBar = bottom.get();
  eng::Image* cover = bg.get();
  eng::Text* msg = msgTF.get();
  // The casts to the common base let one list hold both the images and the text. Missing parts
  // stay in it as null and are skipped in the loop.
  for (eng::Component* part : {static_cast<eng::Component*>(topBar), static_cast<eng::Component*>(bottomBar),
                               static_cast<eng::Component*>(cover), static_cast<eng::Component*>(msg)}) {
    if (part) part->gameObject().SetActive(isShow);
  }
  if (!isShow) return;
  // The bottom bar's negative scale flips its picture, which is why it closes to -4 where the top
  // bar closes to 4. The cover and the message start with alpha 0, ready to be faded in.
  if (topBar) topBar->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (bottomBar) bottomBar->transform().SetLocalScale({1.0f, -1.0f, 1.0f});
  if (cover) cover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  if (msg) msg->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
}

void SleepEffectManger::OnShowSleepEffect() {
  QFTimeScale::instance().Pause();
  mIsPlaying = true;
  SetAssertBaseOnStatus(true);
  eng::Image* topBar = top.get();
  eng::Image* bottomBar = bottom.get();
  eng::Image* cover = bg.get();
  eng::Text* msg = msgTF.get();
  auto sequence = eng::Sequence::Create();
  // Each step is appended as a tween or, for a missing part, as a wait of the same length.
  auto append = [&](eng::TweenPtr tween, float seconds) {
    if (tween) {
      sequence->Append(std::move(tween));
    } else {
      sequence->AppendInterval(seconds);
    }
  };
  // Join runs a tween alongside the step appended just before it, so both bars close within the
  // same 0.4 s. The bottom bar must therefore be joined before the next append.
  append(topBar ? BarTo(topBar, CLOSED_BAR_SCALE, BAR_SECONDS) : nullptr, BAR_SECONDS);
  if (bottomBar) sequence->Join(BarTo(bottomBar, -CLOSED_BAR_SCALE, BAR_SECONDS));
  append(cover ? FadeOf(cover, 1.0f, BG_SECONDS) : nullptr, BG_SECONDS);
  // Counted from the start, the bars are closed at 0.4 s and the screen is black at 0.7 s. The
  // message begins at 1.3 s, is full at 2.0 s, starts to fade at 3.5 s and is gone at 4.2 s; the
  // bars are open again at 4.6 s.
  sequence->AppendInterval(BEFORE_MSG_SECONDS);
  append(msg ? FadeOf(msg, 1.0f, MSG_SECONDS) : nullptr, MSG_SECONDS);
  sequence->AppendInterval(MSG_HOLD_SECONDS);
  append(msg ? FadeOf(msg, 0.0f, MSG_SECONDS) : nullptr, MSG_SECONDS);
  // The last step lasts as long as the bars (0.4 s); the fade of 0.3 s runs with them.
  append(topBar ? BarTo(topBar, 1.0f, BAR_SECONDS) : nullptr, BAR_SECONDS);
  if (cover) sequence->Join(FadeOf(cover, 0.0f, BG_SECONDS));
  if (bottomBar) sequence->Join(BarTo(bottomBar, -1.0f, BAR_SECONDS));
  eng::Handle<SleepEffectManger> self(this);
  // SetUpdate(true) runs the sequence on unscaled time. On the paused game clock it would not
  // advance, and OnSequenceEnd would not come to lift the pause.
  sequence->SetTarget(eng::Handle<eng::Object>(this))->SetUpdate(true)->OnComplete([self] {
    if (SleepEffectManger* effect = self.get()) effect->OnSequenceEnd();
  });
}

void SleepEffectManger::OnSequenceEnd() {
  SetAssertBaseOnStatus(false);
  mIsPlaying = false;
  QFTimeScale::instance().Resume();
}

// A key left out leaves its handle empty, which the methods above test before use.
void SleepEffectManger::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("top")) top = fields.FindComponent<eng::Image>("top", "Image");
  if (fields.Has("bottom")) bottom = fields.FindComponent<eng::Image>("bottom", "Image");
  if (fields.Has("bg")) bg = fields.FindComponent<eng::Image>("bg", "Image");
  if (fields.Has("msgTF")) msgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
}
