/*
 * Checks what happens when listeners change an Event while it is being raised: one subscribes
 * another, and one drops a later listener together with the event itself.
 */
#include "engine/core/event.h"

#include <string>

#include <gtest/gtest.h>

TEST(Event, AListenerAddedDuringARaiseHearsFromTheNext) {
    Event<> event;
    std::string heard;
    Subscription late;
    const Subscription first = event.Subscribe([&] {
        heard += 'a';
        if (!late.IsActive()) late = event.Subscribe([&] { heard += 'c'; });
    });
    const Subscription second = event.Subscribe([&] { heard += 'b'; });

    event.Raise();
    // The first raise gives "ab" and the second "abc".
    event.Raise();
    EXPECT_EQ(heard, "ababc");
}

TEST(Event, ADestroyedTokenSilencesItsListenerAtOnce) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    Subscription second;
    const Subscription first = event->Subscribe([&](int) {
        second = {};
        event.reset();
    });
    second = event->Subscribe([&](int value) { sum += value; });
    const Subscription third = event->Subscribe([&](int value) { sum += 10 * value; });

    event->Raise(2);
    // Only the third listener adds, 10 * 2, although its event is already gone.
    EXPECT_EQ(sum, 20);
    EXPECT_FALSE(third.IsActive());
}
