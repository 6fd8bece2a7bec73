#pragma once

#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

/// The player's lives: one comes back every half hour, also while the game is closed or draws no frames, and
/// none is taken while infinite-lives time runs.
class HeartSystem : public SingletonMonoNoAutoGen<HeartSystem> {
public:
    static constexpr int RECOVERTIME_S = 1800;
    /// Coins for each missing heart.
    static constexpr int HeartPrice = 15;

    /// Loads the lives and catches up on the time since they were written.
    void Initialize();

    int CurrentHeart() const { return _currentHeart; }
    int MaxHeart() const { return maxHeart; }
    bool IsFullHeart() const { return _currentHeart == maxHeart; }
    int GetNeededCount() const { return maxHeart - _currentHeart; }
    int GetRefillPrice() const { return HeartPrice * GetNeededCount(); }
    /// Seconds until the next heart.
    int RemainTime() const { return RECOVERTIME_S - _timerSecond; }
    /// What the heart bar counts down: the infinite-lives time while there is some, else RemainTime().
    int Countdown() const { return _isInfTime ? _infDuration : RemainTime(); }
    bool CanStartNewGame() const { return _currentHeart > 0 || _infDuration > 0; }

    void AddHeart(int value);
    void SubtractHeart(int value);
    /// Fills the hearts without raising an event.
    void RecoverFullHeart();
    /// With enough hearts, takes `subtractCount` and answers true; otherwise opens the out-of-lives popup.
    bool CheckAndShowPopup(int requiredCount, int subtractCount);
    void ShowPopup();
    void OutOfLiveAction() { ShowPopup(); }

    bool IsInfTime() const { return _isInfTime; }
    void SetIsInfTime(bool infinite) { _isInfTime = infinite; }
    int InfDuration() const { return _infDuration; }
    void AddInfTime(int seconds);
    void UpdateInfStatus(bool infinite);

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// With the seconds to show.
    Event<int> onOneSecondPassed;
    Event<int> onChangeValueHeart;
    Event<bool> onInfStatusChange;

    int maxHeart = 5;

private:
    void CalculateExitTime(int passedTime);
    void CountRealTime();
    void Tick();
    void SaveGameData() const;

    int _currentHeart = 0;
    /// Seconds counted towards the next heart.
    int _timerSecond = 0;
    int _infDuration = 0;
    /// Real seconds gathered towards the next one-second tick.
    double _ticker = 0;
    /// The real time that the lives have been counted up to, in the foreground or the background.
    double _countedTo = 0;
    bool _isInfTime = false;
    bool _isLoaded = false;
};
