/*
 * Tests three ways of tinting the global light: by the minute from the game clock, by a timed
 * switch between day and night, and by a button. The two clock drivers share the MakeDriver
 * helper, which returns them on an inactive object, so that a test can set the clock before the
 * driver first runs. From there a test moves the clock, steps frames and compares the light's
 * colour with the four constants or a mix of two.
 */
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"
#include "game/scenes/fx/CameraLightSwithFX.h"
#include "game/scenes/fx/ChangeCameraLightByGameTime.h"
#include "game/scenes/fx/ChangeDayNightBtn.h"
#include "tests/game/scenes/SceneFxTest.h"

#include <string>
#include <vector>

namespace {

constexpr eng::Color DAY{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color NIGHT_FALL{0.6f, 0.3f, 0.2f, 1.0f};
constexpr eng::Color NIGHT{0.0f, 0.0f, 0.2f, 1.0f};
constexpr eng::Color DAY_BREAK{0.8f, 0.6f, 0.4f, 1.0f};

eng::Color Mix(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha is not compared; the four test colours all have an alpha of 1.
void ExpectColor(const eng::Color& actual, const eng::Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

class CameraLightTest : public SceneFxTest {
 protected:
  // Works for any driver with the four colour fields. The object is left inactive, and the caller
  // switches it on through the light handed back by reference.
  template <class Driver>
  Driver* MakeDriver(eng::Light2D*& light) {
    auto* object = eng::GameObject::Create("LightCamera");
    object->SetActive(false);
    light = object->AddComponent<eng::Light2D>();
    light->SetLightType(eng::Light2DType::Global);
    auto* driver = object->AddComponent<Driver>();
    driver->day = DAY;
    driver->nightFall = NIGHT_FALL;
    driver->night = NIGHT;
    driver->dayBreak = DAY_BREAK;
    return driver;
  }
};

struct TimeCase {
  int hour;
  int minute;
  eng::Color expected;
};

}  // namespace

TEST_F(CameraLightTest, ByTheMinuteTheAmbientColourFollowsTheClock) {
  // Each change fades for half an hour and then holds: 5:15 is 15 / 30 = 0.5 of the way from NIGHT
  // to DAY_BREAK, which gives (0.4, 0.3, 0.3), and 5:45 is still DAY_BREAK. Full day and full
  // night then come at once, at 6:00 and 21:00.
  const TimeCase cases[] = {
      {5, 0, NIGHT},       {5, 15, Mix(NIGHT, DAY_BREAK, 0.5f)},       {5, 30, DAY_BREAK},
      {5, 45, DAY_BREAK},  {6, 0, DAY},                               {19, 59, DAY},
      {20, 0, DAY},        {20, 15, Mix(DAY, NIGHT_FALL, 0.5f)},      {20, 45, NIGHT_FALL},
      {21, 0, NIGHT},      {0, 0, NIGHT},                             {4, 59, NIGHT},
  };
  eng::Light2D* light = nullptr;
  MakeDriver<ChangeCameraLightByGameTime>(light);
  light->gameObject().SetActive(true);
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    SetClock(c.hour, c.minute);
    Frame();
    ExpectColor(light->color(), c.expected);
  }
}

TEST_F(CameraLightTest, ByTheMinuteTheColourIsSetOnlyWhenTheClockHasMoved) {
  eng::Light2D* light = nullptr;
  MakeDriver<ChangeCameraLightByGameTime>(light);
  SetClock(12, 0);
  light->gameObject().SetActive(true);
  Frame();
  ExpectColor(light->color(), DAY);
  // Red is none of the driver's colours, so it shows whether the driver has written. It stays for
  // three frames while the clock stands still, and one second more on the clock is enough to bring
  // DAY back.
  light->SetColor(eng::Color::red());
  Frame(3);
  ExpectColor(light->color(), eng::Color::red());
  Clock().AddSecond(1);
  Frame();
  ExpectColor(light->color(), DAY);
}

TEST_F(CameraLightTest, TheSwitchStartsAtTheHoursColourAndChangesThroughTheMiddleColour) {
  std::vector<std::string> played;
  // The player is static and holds a reference to the local list, so it has to be cleared before
  // the test returns.
  CameraLightSwithFX::SetEffectPlayer([&](std::string_view name) { played.emplace_back(name); });
  eng::Light2D* light = nullptr;
  CameraLightSwithFX* fx = MakeDriver<CameraLightSwithFX>(light);
  SetClock(5, 0);
  light->gameObject().SetActive(true);
  ExpectColor(light->color(), NIGHT);
  // At 5:00 this driver keeps to NIGHT, where the by-the-minute one would begin its fade as the
  // clock moves on.
  Frame(3 * 60);
  ExpectColor(light->color(), NIGHT);
  EXPECT_FALSE(fx->isDuringChange());

  SetClock(6, 0);
  Frame(62);  // the next check has come
  EXPECT_TRUE(fx->isDuringChange());
  // The flag names the colour being changed to, so it is already true while the change is still
  // running.
  EXPECT_TRUE(fx->isNowDayColor());
  Frame(4 * 60);
  EXPECT_FALSE(fx->isDuringChange());
  ExpectColor(light->color(), DAY);
  EXPECT_TRUE(played.empty());

  SetClock(20, 0);
  Frame(62);
  EXPECT_TRUE(fx->isDuringChange());
  Frame(2 * 60 + 2);
  // The check that starts the change falls somewhere within the 62 frames before, so the half-way
  // point is not known to the frame. Hence the wide tolerance of 0.1.
  EXPECT_NEAR(light->color().r, NIGHT_FALL.r, 0.1f) << "half-way: near the middle colour";
  Frame(2 * 60 + 30);
  ExpectColor(light->color(), NIGHT);
  EXPECT_FALSE(fx->isNowDayColor());
  // One entry for the whole test: nightfall plays the effect once, and the morning change played
  // nothing.
  EXPECT_EQ(played, std::vector<std::string>{"NightComing"});
  CameraLightSwithFX::SetEffectPlayer({});
}

TEST_F(CameraLightTest, TheDayNightButtonFlipsBetweenItsTwoColours) {
  auto* light = eng::GameObject::Create("LightCamera")->AddComponent<eng::Light2D>();
  auto* button = eng::GameObject::Create("Button")->AddComponent<ChangeDayNightBtn>();
  button->lightCamera = light;
  button->dayColor = DAY;
  button->nightColor = NIGHT;
  // isDayColor is not set here; the first click leads to NIGHT because the button starts out as
  // day.
  button->OnClickChangeDayNight();
  ExpectColor(light->color(), NIGHT);
  EXPECT_FALSE(button->isDayColor);
  button->OnClickChangeDayNight();
  ExpectColor(light->color(), DAY);
  EXPECT_TRUE(button->isDayColor);
}
