/*
 * Animates a burst of coins with one tween sequence for each coin. CreatCoins must run first,
 * since it makes the inactive coins that PlayEffectCoin then shows, scatters, sends to the target
 * and fades out. The coins share one done flag, so the first to finish reports the whole burst as
 * complete.
 */
#include "game/screens/flyers/coin_fly_anim.h"

#include <utility>

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"

void CoinFlyAnim::CreatCoins() {
    _isDone = false;
    for (int i = 0; i < totalCoin; ++i)
        _coins.emplace_back(Instantiate(coinTemplate, &Object()))->SetActive(false);
}

void CoinFlyAnim::PlayEffectCoin() {
    Random& random = Random::Effects();
    for (const Handle<SceneObject>& handle : _coins) {
        if (!handle || !target) continue;
        SceneObject& coin = *handle;
        Image& image = *coin.Get<Image>();
        const Vec3 scattered{random.Range(-200, 200), random.Range(120, 450), 0};
        // Joined tweens run beside the appended one. The fade and scale of 1.5 s outlast the
        // random move, so each sequence lasts 0.1 + 0.025 + 1.5 + 0.1 = 1.725 s.
        _mySequence = TweenHandle::Sequence(&coin)
                          .Append(Tweens::LocalMove(coin, scattered, 0.1f))
                          .Join(Tweens::LocalRotate(coin, FromEuler({0, 0, random.Range(-360, 360)}), 0.03f))
                          .Append(image.Fade(1, 0.025f))
                          .Append(Tweens::Move(coin, target->Position(), random.Range(1.4f, 1.5f)))
                          .Join(Tweens::LocalRotate(coin, NO_ROTATION, 1))
                          .Join(image.Fade(0.8f, 1.5f))
                          .Join(Tweens::Scale(coin, 0.4f, 1.5f))
                          .Append(image.Fade(0, 0.1f))
                          .SetEase(Ease::InQuint)
                          .OnStart([&coin] { coin.SetActive(true); })
                          .OnComplete(Weak(this, &CoinFlyAnim::OnDoneAnimation));
    }
}

void CoinFlyAnim::OnDoneAnimation() {
    // The flag is set before the callback runs, so the other coins' completions find it set and do
    // nothing.
    if (!std::exchange(_isDone, true) && onAnimComplete) onAnimComplete();
}
