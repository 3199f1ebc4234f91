/*
 * Tests a crate that breaks into pieces, fades and is then either kept for reuse or destroyed.
 * MakeCrate builds the pieces first and adds QFExplosion2D to the parent last. A test calls
 * Explode and steps frames until the crate goes inactive, or is gone when isNotUseObjectPool is
 * set. In the pooled case, switching the crate on again must bring back places, colours and flags,
 * so that it can explode a second time.
 */
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/scenes/fx/QFExplosion2D.h"
#include "game/scenes/fx/QFExplosion2DChild.h"
#include "tests/game/scenes/SceneFxTest.h"

#include <vector>

namespace {

class ExplosionTest : public SceneFxTest {
 protected:
  // A crate of three pieces at x = -1, 0 (the blast point) and 1.
  QFExplosion2D* MakeCrate() {
    auto* crate = eng::GameObject::Create("Crate");
    auto* point = eng::GameObject::Create("Point", &crate->transform());
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      auto* piece = eng::GameObject::Create("Piece", &crate->transform());
      piece->transform().SetLocalPosition({x, 0.0f, 0.0f});
      auto* body = piece->AddComponent<eng::Rigidbody2D>();
      // Without gravity the pieces move only by the blast, and the drag slows them down, so the x
      // positions alone tell whether a piece was pushed.
      body->SetGravityScale(0.0f);
      body->SetDrag(4.0f);
      piece->AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 0.2f});
      piece->AddComponent<eng::SpriteRenderer>()->SetSprite(
          eng::Sprite::Create(eng::Texture::Solid(4, 4, eng::Color::white())));
      piece->AddComponent<QFExplosion2DChild>();
      mPieces.push_back(piece);
    }
    auto* explosion = crate->AddComponent<QFExplosion2D>();
    explosion->explosionPoint = &point->transform();
    explosion->force = 2.0f;
    return explosion;
  }
  // In order of x, so piece i starts at x = i - 1; the reuse check relies on that.
  std::vector<eng::GameObject*> mPieces;
};

}  // namespace

TEST_F(ExplosionTest, PiecesFlyAwayFadeAndComeBackWhenTheObjectIsReused) {
  QFExplosion2D* crate = MakeCrate();
  ASSERT_EQ(crate->pieceCount(), 3);
  crate->Explode();
  Frame(30);
  EXPECT_LT(mPieces[0]->transform().position().x, -1.2f);
  EXPECT_GT(mPieces[2]->transform().position().x, 1.2f);
  EXPECT_FLOAT_EQ(mPieces[1]->transform().position().x, 0.0f) << "at the blast point: no push";
  int frames = 0;
  // Ends when the crate goes inactive; the limit of 1200 frames turns a crate that never finishes
  // into a failure instead of an endless loop.
  while (crate->gameObject().activeSelf() && frames < 20 * 60) {
    Frame();
    ++frames;
  }
  ASSERT_FALSE(crate->gameObject().activeSelf()) << "back to its pool once every piece has faded";
  EXPECT_EQ(crate->finishedCount(), 3);
  EXPECT_LT(mPieces[0]->GetComponent<eng::SpriteRenderer>()->color().a, 0.01f);

  crate->gameObject().SetActive(true);  // taken from the pool again
  for (size_t i = 0; i < mPieces.size(); ++i) {
    EXPECT_EQ(mPieces[i]->transform().localPosition(), (eng::Vector3{static_cast<float>(i) - 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(mPieces[i]->GetComponent<eng::SpriteRenderer>()->color(), eng::Color::white());
    EXPECT_FALSE(mPieces[i]->GetComponent<QFExplosion2DChild>()->isDuringDestory());
  }
  crate->Explode();
  Frame(30);
  EXPECT_LT(mPieces[0]->transform().position().x, -1.2f) << "it breaks again";
}

TEST_F(ExplosionTest, WithoutThePoolTheObjectIsDestroyed) {
  QFExplosion2D* crate = MakeCrate();
  crate->isNotUseObjectPool = true;
  // The handle turns false once the object is destroyed, so the loop can go on asking after the
  // crate is gone, when the plain pointer could no longer be used.
  eng::Handle<eng::GameObject> object = &crate->gameObject();
  crate->Explode();
  for (int i = 0; i < 20 * 60 && object; ++i) Frame();
  EXPECT_FALSE(object);
}
