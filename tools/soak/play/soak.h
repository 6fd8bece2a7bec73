#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/harness.h"
#include "soak/audits/audit.h"
#include "soak/play/dice.h"

/// One device in the hands of a random player, on a day when everything goes wrong, under all the audits.
/// The seed decides all of it.
class Soak {
public:
    explicit Soak(uint64_t seed);

    /// Plays until the game has run that many frames. Throws what an audit finds.
    void Run(int64_t frames);

    Harness game;
    /// Raised with a line for each thing that is done to the game.
    Event<std::string> onStep;
    /// How often things have happened, by name: what shows that a soak got anywhere.
    std::map<std::string, int64_t> tally;

private:
    void Install(bool isNewPlayer);
    void Start();
    void Leave();
    void OnFrame();
    void Tell(void (Audit::*news)());
    void ReadLog();
    void CountEvents();
    void MaybeMishap();
    void Stall();
    void TurnAService();
    void MendServices();
    void CheckWayBack();
    void CheckPurchasesArrive();
    void Note(const std::string& what);
    double TimeAway();

    Dice _dice;
    /// In a thousand actions.
    int _mishaps;
    int64_t _frames = 0;
    std::vector<std::unique_ptr<Audit>> _audits;
    /// Absent until the run has loaded the player's record.
    std::optional<Subscription> _accountSwitches;
};
