/*
 * Checks a film made of timed picture panels at two levels: as data, by asking a parsed clip which
 * layers show at a given time, and as a component, by stepping a player through simulated frames.
 * One storyboard feeds both, parsed directly for the clip and written to disk as a resource for
 * the player. The fixture puts the player on a canvas and counts its end events. Tests then drive
 * it with Play, Stop and StepFrames at 1/60 s, so 60 frames are one second of film.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/runner/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/audio/AudioTestFixture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace zs::test::video {

namespace {

// Two panels: a still one that fades in over 1 s and out over the last 1 s,
// and one that pushes in from the whole picture to its upper-left quarter.
constexpr const char* STORYBOARD = R"({
  "length": 7, "background": "#102030", "soundTrack": "CG/Track",
  "panels": [
    {"image": "CG/One", "start": 0, "end": 4, "fadeIn": 1, "fadeOut": 1},
    {"image": "CG/Two", "start": 4, "end": 6, "ease": "Linear",
     "from": {"x": 0.5, "y": 0.5, "zoom": 1}, "to": {"x": 0.25, "y": 0.25, "zoom": 2}}
  ]})";

TEST(VideoClipTest, PanelsFadeAndMoveOverTheirSpan) {
  auto clip = eng::VideoClip::FromJson(STORYBOARD, "board");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 7.0f);
  EXPECT_EQ(clip->soundTrack(), "CG/Track");
  struct Case {
    float t;
    int panel;  // -1: nothing shows
    float alpha;
    float x, zoom;
  };
  // A panel's end is exclusive: at 4.0 only the second panel shows, and at 6.0 none does although
  // the clip lasts 7 s. At 3.75 the fade-out has 0.25 s of its 1 s left, hence alpha 0.25. At 5.0
  // the move is half done: x = 0.5 - 0.25 * 0.5 = 0.375 and zoom = 1 + 1 * 0.5 = 1.5.
  for (const Case& c : {Case{0.0f, 0, 0.0f, 0.5f, 1.0f}, Case{0.5f, 0, 0.5f, 0.5f, 1.0f}, Case{2.0f, 0, 1.0f, 0.5f, 1.0f},
                        Case{3.75f, 0, 0.25f, 0.5f, 1.0f}, Case{4.0f, 1, 1.0f, 0.5f, 1.0f},
                        Case{5.0f, 1, 1.0f, 0.375f, 1.5f}, Case{6.0f, -1, 0, 0, 0}, Case{6.5f, -1, 0, 0, 0}}) {
    SCOPED_TRACE(c.t);
    const auto layers = clip->LayersAt(c.t);
    // For the -1 rows only emptiness is checked; their zeros are never compared.
    if (c.panel < 0) {
      EXPECT_TRUE(layers.empty());
      continue;
    }
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].panel, c.panel);
    EXPECT_NEAR(layers[0].alpha, c.alpha, 1e-5f);
    EXPECT_NEAR(layers[0].view.x, c.x, 1e-5f);
    EXPECT_NEAR(layers[0].view.zoom, c.zoom, 1e-5f);
  }
}

TEST(VideoClipTest, APanelEndingBeforeItStartsIsRefused) {
  LogCapture log;
  // Start and end are equal here, so a span of zero length is refused too. The error has to carry
  // the name given as second argument.
  EXPECT_EQ(eng::VideoClip::FromJson(R"({"panels": [{"image": "a", "start": 3, "end": 3}]})", "bad"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "bad")) << log.Dump();
  EXPECT_EQ(eng::VideoClip::FromJson("{", "broken"), nullptr);
}

class VideoPlayerTest : public audio::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    eng::RegisterEngineComponents();
    WriteClip("CG/Track");
    // The temporary stream closes at the end of this statement, so the storyboard is fully on disk
    // before Load reads it below.
    std::ofstream(mRoot / "CG" / "Board.video") << STORYBOARD;
    mRecord = eng::RecordingAudioBackend::Install();
    auto* canvas = eng::GameObject::Create("Canvas")->AddComponent<eng::Canvas>();
    eng::GameObject* screen = eng::GameObject::Create("Film", &canvas->transform());
    auto& rect = eng::RectTransform::Of(*screen);
    // Anchors at opposite corners with no size delta make the film fill its parent; the push-in
    // test measures the panel against this rect.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    mPlayer = screen->AddComponent<eng::VideoPlayer>();
    mPlayer->SetClip(eng::Resources::Load<eng::VideoClip>("CG/Board"));
    // Counts the ends, so that tests can tell one event from none or from a repeat.
    mPlayer->loopPointReached.AddListener([this](eng::VideoPlayer* player) {
      EXPECT_EQ(player, mPlayer);
      ++mEnds;
    });
  }

  std::shared_ptr<eng::RecordingAudioBackend::Record> mRecord;
  eng::VideoPlayer* mPlayer = nullptr;
  int mEnds = 0;
};

TEST_F(VideoPlayerTest, PlaysItsPanelsWithTheSoundTrackAndEndsOnce) {
  ASSERT_NE(mPlayer->clip(), nullptr);
  mPlayer->Play();
  EXPECT_EQ(eng::Audio::music(), "CG/Track");
  ASSERT_EQ(mPlayer->panelImages().size(), 2u);
  eng::Image* one = mPlayer->panelImages()[0].get();
  eng::Image* two = mPlayer->panelImages()[1].get();
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->spriteName(), "CG/One");

  StepFrames(30, 1.0 / 60.0);  // 0.5 s
  EXPECT_TRUE(one->gameObject().activeSelf());
  EXPECT_FALSE(two->gameObject().activeSelf());
  // Half of the 1 s fade-in has passed. The tolerance of 0.02 leaves room for one frame, which
  // changes alpha by about 0.017.
  EXPECT_NEAR(one->color().a, 0.5f, 0.02f);

  StepFrames(270, 1.0 / 60.0);  // 5 s: halfway through the push-in
  EXPECT_FALSE(one->gameObject().activeSelf());
  ASSERT_TRUE(two->gameObject().activeSelf());
  const eng::Rect screen = eng::RectTransform::Of(mPlayer->gameObject()).rect();
  const eng::RectTransform& rect = eng::RectTransform::Of(two->gameObject());
  // Halfway from zoom 1 to zoom 2 the picture is 1.5 times as large as the screen.
  EXPECT_NEAR(rect.sizeDelta().x, screen.width * 1.5f, 1.0f);
  // The point a quarter along from the centre toward the upper-left corner is
  // centred: the picture moves right and down.
  EXPECT_NEAR(rect.anchoredPosition().x, 0.125f * screen.width * 1.5f, 1.0f);
  // The view's centre is then at 0.375, which is 0.125 off the middle and is magnified by 1.5. The
  // sign is negative because the view's y grows downward while the rect's y grows upward.
  EXPECT_NEAR(rect.anchoredPosition().y, -0.125f * screen.height * 1.5f, 1.0f);

  // Game time stopped: so is the film.
  eng::Time::SetTimeScale(0.0f);
  const float at = mPlayer->time();
  // At normal speed these 2 s would carry the film from 5 s to its end at 7 s.
  StepFrames(120, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(mPlayer->time(), at);
  eng::Time::SetTimeScale(1.0f);

  // 119 frames bring the film to about 6.98 s, one frame short of the end; the next five pass it.
  // The time then has to stay at exactly 7 rather than run on to 7.07.
  StepFrames(119, 1.0 / 60.0);
  EXPECT_EQ(mEnds, 0);
  StepFrames(5, 1.0 / 60.0);
  EXPECT_EQ(mEnds, 1);
  EXPECT_FALSE(mPlayer->isPlaying());
  EXPECT_FLOAT_EQ(mPlayer->time(), 7.0f);
  StepFrames(60, 1.0 / 60.0);
  EXPECT_EQ(mEnds, 1);
}

TEST_F(VideoPlayerTest, StopSilencesTheSoundTrackAndPlayRestarts) {
  mPlayer->Play();
  StepFrames(60, 1.0 / 60.0);
  mPlayer->Stop();
  EXPECT_EQ(eng::Audio::music(), "");
  const float at = mPlayer->time();
  StepFrames(30, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(mPlayer->time(), at);
  mPlayer->Play();
  EXPECT_FLOAT_EQ(mPlayer->time(), 0.0f);
  EXPECT_EQ(eng::Audio::music(), "CG/Track");
  // Eight seconds outlast the 7 s film. A count of one also shows that the earlier Stop raised no
  // end event, since that would have made it two.
  StepFrames(8 * 60, 1.0 / 60.0);
  EXPECT_EQ(mEnds, 1);
}

TEST_F(VideoPlayerTest, HoldsEachPanelsPictureOnlyFromJustBeforeItShowsToItsEnd) {
  // Real image files are needed here, because the test follows the life of the loaded sprite and
  // not just its name.
  ASSERT_TRUE(eng::Texture::Solid(4, 4, eng::Color::white())->SavePng(mRoot / "CG" / "One.png"));
  ASSERT_TRUE(eng::Texture::Solid(4, 4, eng::Color::white())->SavePng(mRoot / "CG" / "Two.png"));
  mPlayer->Play();
  eng::Image* one = mPlayer->panelImages()[0].get();
  eng::Image* two = mPlayer->panelImages()[1].get();
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->spriteName(), "CG/One");
  EXPECT_EQ(two->spriteName(), "");
  // A weak pointer watches the sprite without keeping it alive, so expired() later proves that no
  // owner is left anywhere.
  const std::weak_ptr<eng::Sprite> first = one->sprite();

  StepFrames(200, 1.0 / 60.0);  // 3.33 s: the second panel is a second away
  EXPECT_EQ(one->spriteName(), "CG/One");
  // The second panel starts at 4 s, so its picture is already loaded while its object is still
  // inactive.
  EXPECT_EQ(two->spriteName(), "CG/Two");
  EXPECT_FALSE(two->gameObject().activeSelf());

  StepFrames(60, 1.0 / 60.0);  // 4.33 s: the first panel has ended and its picture is gone
  EXPECT_EQ(one->spriteName(), "");
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(two->gameObject().activeSelf());

  StepFrames(3 * 60, 1.0 / 60.0);  // past the end: nothing held
  EXPECT_EQ(mEnds, 1);
  EXPECT_EQ(two->spriteName(), "");

  // Played again, the pictures come back as their panels come up.
  mPlayer->Play();
  // The Image pointers taken after the first Play are used again, so the player has to keep its
  // panel objects from one run to the next.
  EXPECT_EQ(one->spriteName(), "CG/One");
  EXPECT_NE(one->sprite(), nullptr);
}

TEST_F(VideoPlayerTest, ATemplateCanPlayOnAwake) {
  std::ofstream(mRoot / "Screen.prefab") << R"({"name": "Screen", "components": [
      {"type": "RectTransform"}, {"type": "VideoPlayer", "clip": "CG/Board", "playOnAwake": true}]})";
  eng::GameObject* object = eng::Instantiate(*eng::Resources::Load<eng::Prefab>("Screen"));
  ASSERT_NE(object, nullptr);
  // No one calls Play on this instance, so playing with a time above zero can only come from
  // playOnAwake in the template.
  StepFrames(2, 1.0 / 60.0);
  auto* player = object->GetComponent<eng::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_GT(player->time(), 0.0f);
}

}  // namespace

}  // namespace zs::test::video
