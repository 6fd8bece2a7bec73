/*
 * Checks easing functions, curves and the tweens built on them. The fixture moves one object along
 * x and collects letters from callbacks in notes, so position shows how far a tween has come and
 * notes shows which callbacks ran and in what order. Sixty frames make one second. Most expected
 * positions are worked out from linear motion, so changing the ease in MoveToX changes them.
 */
#include <string>

#include "engine/animation/curve.h"
#include "engine/animation/tweens.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

class TweenTest : public EngineTest {
protected:
    TweenHandle MoveToX(float x, float seconds) {
        return Tweens::LocalMove(object, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = SceneObject::Create("Moved");
    std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneThroughItsOwnQuarterPoint) {
    // The second number is the ease's value at a quarter of its time. InQuad gives 0.25 * 0.25 =
    // 0.0625, OutQuad 1 - 0.75 * 0.75 = 0.4375, and InOutQuad 2 * 0.0625 = 0.125.
    const std::pair<Ease, float> cases[] = {
        {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},      {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.0156f},     {Ease::OutCubic, 0.5781f},
        {Ease::InOutCubic, 0.0625f}, {Ease::InQuart, 0.0039f},     {Ease::OutQuart, 0.6836f},
        {Ease::InOutQuart, 0.0313f}, {Ease::InQuint, 0.001f},      {Ease::OutQuint, 0.7627f},
        {Ease::InOutQuint, 0.0156f}, {Ease::InOutBounce, 0.1172f}, {Ease::OutBack, 0.8174f}};
    for (const auto& [ease, quarter] : cases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(ease, 0.25f), quarter, 1e-4);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5);
    }
}

TEST(CurveTest, PassesSmoothlyThroughItsKeysAndIsFlatBeyondThem) {
    const Curve hill{{0, 0}, {0.5f, 2}, {1, 1}};
    EXPECT_EQ(hill(-1), 0);
    EXPECT_FLOAT_EQ(hill(0.5f), 2);
    EXPECT_EQ(hill(3), 1);
    // Equal steps just before and just after the middle key mean that the slope has no corner
    // there.
    EXPECT_NEAR(hill(0.5f) - hill(0.499f), hill(0.501f) - hill(0.5f), 1e-4);
    // A curve without keys returns its input.
    EXPECT_FLOAT_EQ(Curve()(0.3f), 0.3f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhatTheObjectHasThenAndEndsExactly) {
    const TweenHandle tween = MoveToX(0.7f, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Frames(29);
    EXPECT_EQ(notes, "");
    // The delay is 30 frames, so this move after 29 still comes before the start. The tween then
    // runs from -9.3 to 0.7, and at frame 60 it is half way: -9.3 + 5 = -4.3.
    object.SetLocalPosition({-9.3f, 0, 0});
    Frames(31);
    EXPECT_NEAR(X(), -4.3f, 1e-3);
    EXPECT_NEAR(tween.Remaining(), 0.5f, 1e-4);
    Frames(30);
    // Exact equality is meant: the last step has to land on the target itself, without the
    // rounding of an interpolation.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(TweenHandle::AnyRunning());
}

TEST_F(TweenTest, KillingStopsItWhereItIsOrCompletesItOnce) {
    MoveToX(10, 1).OnComplete(Note('a'));
    const TweenHandle other = Tweens::Scale(SceneObject::Create("Other"), 2, 5);
    Frames(30);
    // Only tweens of this object end, half way at 5 and without their completion callback, while
    // the one on the other object goes on.
    TweenHandle::KillAll(&object);
    Frames(60);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_TRUE(other.IsActive());

    const TweenHandle tween = MoveToX(20, 1).SetDelay(3).OnComplete(Note('b'));
    // Completing works even within the delay: the object jumps to 20 at once. The second call
    // finds a finished tween and must not raise the callback again.
    tween.Kill(true);
    tween.Kill(true);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "b");
}

TEST_F(TweenTest, EndsSilentlyWithItsTarget) {
    const TweenHandle tween = MoveToX(1, 0.5f).OnComplete(Note('c'));
    Frames();
    object.Destroy();
    Frames(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(TweenHandle::AnyRunning());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ItsCallbacksMayKillItOrStartAnother) {
    const TweenHandle stillborn = MoveToX(5, 0);
    // A tween of zero seconds would finish in its first frame, so a kill from its start callback
    // has to take effect before the object is moved.
    stillborn.OnStart([&] { stillborn.Kill(); });
    Frames();
    EXPECT_EQ(X(), 0);

    const TweenHandle hurried = MoveToX(1, 9);
    // The update callback completes its own tween in the first frame, and the completion starts a
    // new one. That one gets its turn in a later frame, so x is 1 before it is 2.
    hurried.OnUpdate([&] { hurried.Kill(true); }).OnComplete([&] { MoveToX(2, 0).OnComplete(Note('c')); });
    Frames();
    EXPECT_EQ(X(), 1);
    Frames(2);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ASequenceRunsAppendedPartsInTurnAndJoinedOnesTogether) {
    const TweenHandle sequence = TweenHandle::Sequence(&object)
                                     .Append(MoveToX(10, 1).OnComplete(Note('a')))
                                     .Append(MoveToX(0, 0.5f).OnComplete(Note('b')))
                                     .Join(Tweens::Scale(object, 3, 1).SetEase(Ease::Linear))
                                     .Append(MoveToX(4, 1).OnComplete(Note('c')))
                                     .OnComplete(Note('!'));
    // The second move takes 1 to 1.5 s and the scaling joined to it 1 to 2 s. The last part waits
    // for the longer of them and runs from 2 to 3 s.
    EXPECT_EQ(sequence.Duration(), 3);
    Frames(75);
    // At 1.25 s the second move is half way from 10 to 0, and the scale a quarter of the way from
    // 1 to 3.
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-3);
    sequence.Kill(true);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "abc!");
}

TEST_F(TweenTest, ASequencesEaseBendsItsWholeTimeAndItsPartsDieWithIt) {
    const TweenHandle sequence =
        TweenHandle::Sequence(&object).Append(MoveToX(10, 1)).Append(MoveToX(20, 1)).SetEase(Ease::InQuad);
    Frames(60);
    // Half of the two seconds, squared by the ease, is a quarter of the whole: 0.5 s into the
    // first part, which is linear and so stands at 5.
    EXPECT_NEAR(X(), 5, 1e-3);
    sequence.Kill();
    Frames(2);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_FALSE(TweenHandle::AnyRunning());
}

TEST_F(TweenTest, AJumpRisesByItsPowerAndASpinGoesBeyondAFullTurn) {
    Tweens::LocalJump(object, {4, 0, 0}, 3, 1).SetEase(Ease::Linear);
    Tweens::LocalSpin(object, 540, VEC3_FORWARD, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(2, 3, 0)));
    // Half of 540 degrees is 270, which turns right into down. Taking the shortest way to the
    // final rotation would lose the extra turn.
    EXPECT_THAT(object.LocalRotation() * VEC3_RIGHT, IsNear(-VEC3_UP));
    Frames(30);
    EXPECT_EQ(object.LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, AShakeKeepsToItsAxesAndStrengthAndEndsWhereItBegan) {
    const Vec3 rest(1, 2, 3);
    object.SetLocalPosition(rest);
    Tweens::ShakePosition(object, {.seconds = 1, .strength = {0.5f, 0, 0.5f}});
    Tweens::ShakeRotation(object, {.seconds = 1, .strength = Vec3(20)});
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        EXPECT_EQ(object.LocalPosition().y, rest.y);
        // The largest distance is kept over all frames because the shake ends at rest, where the
        // last frame alone would show nothing.
        farthest = std::max(farthest, glm::distance(object.LocalPosition(), rest));
    }
    EXPECT_GT(farthest, 0.1f);
    // Two axes of 0.5 each could reach 0.71 at a corner, so this bounds the length of the whole
    // offset, not each axis by itself.
    EXPECT_LE(farthest, 0.5f);
    EXPECT_THAT(object.LocalPosition(), IsNear(rest));
    EXPECT_THAT(object.LocalRotation() * VEC3_UP, IsNear(VEC3_UP));
}

}  // namespace
