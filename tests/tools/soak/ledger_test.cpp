/*
 * Tests the ledger that follows what a game shows across kills, and throws DriveError when a later
 * run has lost something it had to keep. A test reports sightings, boards, refusals and
 * announcements with their frames, and marks the end of one run and the start of the next with
 * Started. What the new run shows first is then held against what was due by that frame. The
 * tables give each case a fresh ledger, so no case depends on another.
 */
#include "soak/keep/ledger.h"

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "hosts/headless/drive_error.h"

namespace {

// What is shown at frame f is due once the run ends at f + GRACE or later. The cases use GRACE - 1
// and GRACE to test both sides of that limit.
constexpr int64_t GRACE = Ledger::GRACE_FRAMES;

Sighting Coins(int coins, int hearts = 5) {
    Sighting seen;
    // The first number is the levels, which one case below raises to 8, and the second is the
    // coins. The other three stay the same throughout.
    seen.held = {7, coins, 1, 1, 1};
    seen.hearts = hearts;
    return seen;
}

/// A run that shows 100 coins from frame 1, then `after` from frame 1000, and ends at `end`.
struct Restart {
    const char* what;
    Sighting after;
    // The frame of the kill; the next run shows itself one frame later.
    int64_t end;
    /// What the next run shows first.
    Sighting restored;
    // Whether the ledger must throw at the restored sighting.
    bool isLoss;
};

TEST(LedgerTest, ARestartKeepsAllThatWasShownUpToASecondBeforeTheEnd) {
    // Coins and hearts are judged together. After 70 coins and 5 hearts, 70 and 2 is a loss, since
    // no sighting had both, and 100 and 2 is one too, since the later sighting was already due.
    // Hearts may be higher than shown, as they come back with time.
    const std::vector<Restart> restarts{
        {"a claim, killed at once", Coins(130), 1000, Coins(100), false},
        {"a claim, killed within its grace", Coins(130), 1000 + GRACE - 1, Coins(100), false},
        {"a claim, killed a second after", Coins(130), 1000 + GRACE, Coins(100), true},
        {"a claim, kept", Coins(130), 5000, Coins(130), false},
        {"more than was shown", Coins(130), 5000, Coins(135), false},
        {"coins spent, and their purchase kept", Coins(70, 5), 5000, Coins(70, 5), false},
        {"coins spent, and their purchase lost", Coins(70, 5), 5000, Coins(70, 2), true},
        {"a purchase lost, and its coins back", Coins(70, 5), 5000, Coins(100, 2), true},
        {"hearts that came back in the meantime", Coins(100, 2), 5000, Coins(100, 4), false},
        {"a level lost",
         [] {
             // The level goes from 7 to 8, so a next run that shows 7 has lost one.
             Sighting seen = Coins(100);
             seen.held[0] = 8;
             return seen;
         }(),
         5000, Coins(100), true},
    };
    for (const Restart& restart : restarts) {
        SCOPED_TRACE(restart.what);
        Ledger ledger;
        ledger.Started(0);
        ledger.Saw(1, Coins(100, 2));
        ledger.Saw(1000, restart.after);
        // Closes the run, so the next sighting is checked as a restored one.
        ledger.Started(restart.end);
        if (restart.isLoss) {
            EXPECT_THROW(ledger.Saw(restart.end + 1, restart.restored), DriveError);
        } else {
            EXPECT_NO_THROW(ledger.Saw(restart.end + 1, restart.restored));
        }
    }
}

TEST(LedgerTest, TheLivesAreHeldAgainstTheSightingsThatTheRestAllows) {
    Ledger ledger;
    ledger.Saw(1, Coins(100, 2));
    // A refill for 30 coins.
    ledger.Saw(1000, Coins(70, 5));
    ledger.Started(5000);
    Sighting loading = Coins(70);
    // Stands for hearts that are not shown yet.
    loading.hearts = -1;
    // The coins fit and the hearts are unknown, so nothing is wrong so far. The check of the
    // hearts stays open for the next sighting.
    ledger.Saw(5001, loading);
    EXPECT_THROW(ledger.Saw(5002, Coins(70, 2)), DriveError);
}

Sighting Lives(int hearts, int nextHeart, double real) {
    Sighting seen = Coins(100, hearts);
    // Seconds until the next heart, on the same scale as real.
    seen.nextHeart = nextHeart;
    seen.real = real;
    return seen;
}

TEST(LedgerTest, HeartsComeBackByTheTimeThatPassedWithFramesOrWithout) {
    const struct {
        const char* what;
        Sighting later;
        bool isFault;
    } cases[] = {
        {"a second", Lives(1, 99, 1001), false},
        {"a stall of a minute", Lives(1, 40, 1060), false},
        {"a stall of a minute, counted as a second", Lives(1, 99, 1060), true},
        {"the countdown's end", Lives(2, 1800, 1100), false},
        {"two hours with no frames", Lives(5, 0, 8200), false},
        {"two hours, and only a heart", Lives(2, 1799, 8200), true},
        {"two hours, counted as a second", Lives(1, 99, 8200), true},
        {"a heart spent", Lives(0, 99, 8200), false},
        {"a heart bought", Lives(2, 99, 1001), false},
        {"while paused", Lives(1, 100, -1), false},
    };
    // All cases start from 1 heart, 100 seconds before the next, at second 1000. By 8200 there
    // have passed 7200 seconds, and hearts are due after 100, 1900, 3700 and 5500, which makes the
    // full 5 with no countdown. Fewer hearts than at the start count as spent and more as bought,
    // so neither is a fault by itself. A real of -1 gives no time to compare.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ledger ledger;
        ledger.Started(0);
        ledger.Saw(1, Lives(1, 100, 1000));
        if (c.isFault) {
            EXPECT_THROW(ledger.Saw(2, c.later), DriveError);
        } else {
            EXPECT_NO_THROW(ledger.Saw(2, c.later));
        }
    }
    // Each run counts from its own start.
    Ledger ledger;
    ledger.Saw(1, Lives(1, 100, 1000));
    ledger.Started(2);
    EXPECT_NO_THROW(ledger.Saw(3, Lives(1, 1800, 5)));
}

TEST(LedgerTest, WhatWasShownWhileWritesWereRefusedIsDueOnceTheyAreTakenAgain) {
    struct Case {
        const char* what;
        // Empty when writes are still refused at the kill.
        std::optional<int64_t> allowedAt;
        int64_t end;
        bool isLoss;
    };
    // The 130 coins are shown at frame 1000, but their grace runs from 4000, when writes are taken
    // again. If that never happens they are not due even at 5000.
    const std::vector<Case> cases{
        {"killed while refusing", std::nullopt, 5000, false},
        {"killed within a grace of taking writes again", 4000, 4000 + GRACE - 1, false},
        {"killed a second after", 4000, 4000 + GRACE, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Ledger ledger;
        ledger.Saw(1, Coins(100));
        ledger.Refuses(500, true);
        ledger.Saw(1000, Coins(130));
        if (test.allowedAt) ledger.Refuses(*test.allowedAt, false);
        ledger.Started(test.end);
        if (test.isLoss) {
            EXPECT_THROW(ledger.Saw(test.end + 1, Coins(100)), DriveError);
        } else {
            EXPECT_NO_THROW(ledger.Saw(test.end + 1, Coins(100)));
        }
    }
}

TEST(LedgerTest, ARefusalThatBeginsWithinAGraceOfTheLastOneKeepsBothOpen) {
    Ledger ledger;
    ledger.Saw(1, Coins(100));
    ledger.Refuses(500, true);
    ledger.Saw(1000, Coins(130));
    ledger.Refuses(2000, false);
    // One frame short of a full grace with writes allowed, so the 130 coins never become due and
    // 100 is still accepted.
    ledger.Refuses(2000 + GRACE - 1, true);
    ledger.Started(9000);
    EXPECT_NO_THROW(ledger.Saw(9001, Coins(100)));
}

TEST(LedgerTest, AnAnnouncementComesOnceUnlessTheRunEndedBeforeItCouldBeKept) {
    struct Case {
        const char* what;
        // Set for what is stored even while writes are refused. It still needs its grace, as the
        // last case shows.
        bool keptWithoutWrites;
        bool isRefusing;
        int64_t end;
        bool mayComeAgain;
    };
    const std::vector<Case> cases{
        {"killed at once", false, false, 1000, true},
        {"killed a second after", false, false, 1000 + GRACE, false},
        {"killed while writes are refused", false, true, 9000, true},
        {"a transaction, killed while writes are refused", true, true, 9000, false},
        {"a transaction, killed at once", true, true, 1000, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Ledger ledger;
        ledger.Refuses(1, test.isRefusing);
        ledger.Announced(1000, "first_open", test.keptWithoutWrites);
        // Within one run a repeat is a fault in all cases, whatever could be kept.
        EXPECT_THROW(ledger.Announced(1001, "first_open", test.keptWithoutWrites), DriveError);
        ledger.Started(test.end);
        if (test.mayComeAgain) {
            EXPECT_NO_THROW(ledger.Announced(test.end + 1, "first_open", test.keptWithoutWrites));
        } else {
            EXPECT_THROW(ledger.Announced(test.end + 1, "first_open", test.keptWithoutWrites), DriveError);
        }
    }
}

TEST(LedgerTest, AGrantedTransactionIsAnnouncedThoughARestartCameBetween) {
    Ledger ledger;
    ledger.Granted("t1");
    ledger.Started(1000);
    // The grant outlives the restart and is still owed its announcement.
    EXPECT_THROW(ledger.ExpectAnnounced(), DriveError);
    // The announcement is matched to the grant by the word transaction and its id.
    ledger.Announced(1001, "transaction t1", true);
    ledger.Started(9000);
    EXPECT_NO_THROW(ledger.ExpectAnnounced());
}

TEST(LedgerTest, AnotherAccountTakesThePlayersPlaceOnceTheSwitchIsStored) {
    struct Case {
        const char* what;
        bool isRefusing;
        Sighting restored;
        bool isLoss;
    };
    const std::vector<Case> cases{
        {"the other account", false, Coins(900), false},
        {"the player's, after the switch was stored", false, Coins(500), true},
        {"the player's, while writes were refused", true, Coins(500), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Ledger ledger;
        ledger.Refuses(1, test.isRefusing);
        ledger.Saw(1, Coins(500, 5));
        // Ends the claim on the 500 coins, so that 900 from another account is no fault. The old
        // account may return only if the switch could not be stored.
        ledger.Forget();
        ledger.Saw(2, Coins(900, 5));
        ledger.Started(9000);
        if (test.isLoss) {
            EXPECT_THROW(ledger.Saw(9001, test.restored), DriveError);
        } else {
            EXPECT_NO_THROW(ledger.Saw(9001, test.restored));
        }
    }
}

std::string Board(int tiles) {
    // Only the tiles vary. The level has to be the 7 that SawFirstBoard is asked about.
    return fmt::format(R"({{"level":7,"tiles":{},"tray":["RR","",""]}})", tiles);
}

TEST(LedgerTest, TheFirstBoardOfARunIsOneThatWasLeft) {
    struct Case {
        const char* what;
        /// What the run shows after the board of 10 tiles, from frame 1000, and that of 12 from frame 2000.
        std::vector<std::string> later;
        int64_t end;
        std::string restored;
        bool isLoss;
    };
    // The board of 12 replaces that of 10 for good once the run lasts until 2000 + GRACE; a frame
    // earlier, either may come back.
    const std::vector<Case> cases{
        {"the last board", {}, 5000, Board(12), false},
        {"the one before, killed within the grace", {}, 2000 + GRACE - 1, Board(10), false},
        {"the one before, killed later", {}, 5000, Board(10), true},
        {"a board dealt again after the level ended", {""}, 5000, Board(3), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Ledger ledger;
        ledger.SawBoard(1000, Board(10));
        ledger.SawBoard(2000, Board(12));
        for (const std::string& board : test.later) ledger.SawBoard(3000, board);
        ledger.Started(test.end);
        if (test.isLoss) {
            EXPECT_THROW(ledger.SawFirstBoard(test.end + 100, 7, test.restored), DriveError);
        } else {
            EXPECT_NO_THROW(ledger.SawFirstBoard(test.end + 100, 7, test.restored));
        }
    }
}

TEST(LedgerTest, ARunThatShowsNoBoardLeavesTheOneThatItFound) {
    Ledger ledger;
    ledger.SawBoard(1000, Board(10));
    ledger.SawBoard(2000, Board(12));
    // Ten frames after the board of 12, so within its grace: both boards are still possible.
    ledger.Started(2010);
    // This run stays on the map, and is killed long after.
    ledger.Started(9000);
    // The long second run showed no board, so its length must not make the board of 12 due.
    EXPECT_NO_THROW(ledger.SawFirstBoard(9100, 7, Board(10)));
}

}  // namespace
