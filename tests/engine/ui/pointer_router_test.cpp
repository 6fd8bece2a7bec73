/*
 * Sends taps, drags, keys and text through the input to widgets on a canvas and records who
 * answered. Buttons append their letter to a shared string, so its final value shows which were
 * clicked, how often and in what order. A click needs a press and a release on the same target
 * with nothing in between to spoil it, and the tests go through the ways that can fail: layers
 * above, locked groups, scrolling, clipping and destruction. The Back key and the text field
 * follow the same idea, since what is covered or hidden hears nothing.
 */
#include "engine/ui/pointer_router.h"

#include <string>
#include <string_view>

#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"
#include "support/canvas_test.h"

namespace {

class PointerRouterTest : public CanvasTest {
protected:
    Button& AddButton(const Component& parent, char letter, Vec2 center = {}) {
        auto& button = AddRect(parent, center).Object().Add<Button>();
        button.Listen(button.onClick, [this, letter] { heard += letter; });
        return button;
    }

    std::string heard;
};

TEST_F(PointerRouterTest, ATapGoesToTheTopmostTargetOrTheHandlerAboveIt) {
    Button& lower = AddButton(*canvas, 'a');
    AddButton(*canvas, 'b', {150, 0});
    // A target without a handler of its own passes the tap up to its parent, here the button it
    // hangs under, though it lies outside that button's area.
    AddRect(lower, {0, 300}).raycastTarget = true;
    // This one has no handler above it, so it swallows the tap at -80, which would otherwise reach
    // the first button.
    AddRect(*canvas, {-150, 0}).raycastTarget = true;
    // Lies over everything in the middle but is no raycast target, so taps go through it.
    AddRect(*canvas);
    // In order: the first button, the second where both overlap, the first by way of its child,
    // then the blocker and the empty canvas, which add nothing.
    for (const Vec2 point : {Vec2(0, 0), Vec2(80, 0), Vec2(0, 300), Vec2(-80, 0), Vec2(0, -300)})
        TapAt(point);
    EXPECT_EQ(heard, "aba");
}

TEST_F(PointerRouterTest, APressThatIsSpoiltClicksNothingAndLetsTheFaceRise) {
    auto& parent = AddRect(*canvas);
    auto& group = parent.Object().Add<CanvasGroup>();
    Button& button = AddButton(parent, 'a');
    button.face = AddRect(button);
    // Covering comes last because the cover is not removed afterwards and would block the press of
    // a later case.
    const std::pair<const char*, Action> spoilers[] = {
        {"slid off",
         [&] {
             Point(PointerPhase::Up, {400, 0});
         }},
        {"sent to the background", [&] { runtime->Pause(), runtime->Resume(); }},
        {"hidden", [&] { button.Object().SetActive(false); }},
        {"locked", [&] { button.SetInteractable(false); }},
        {"its group locked", [&] { group.interactable = false; }},
        {"covered", [&] { AddRect(*canvas).raycastTarget = true; }}};
    for (const auto& [how, spoil] : spoilers) {
        SCOPED_TRACE(how);
        Point(PointerPhase::Down, {});
        // The lowered face proves that the press had reached the button before it was spoilt.
        EXPECT_EQ(button.face->AnchoredPosition().y, -button.depth);
        spoil();
        // The release comes back over the button, so a router that looked only at the place of the
        // release would click.
        Point(PointerPhase::Up, {});
        EXPECT_EQ(button.face->AnchoredPosition().y, 0);
        EXPECT_EQ(heard, "");
        button.Object().SetActive(true);
        // The inner assignment unlocks the group and hands its value, true, on to the button.
        button.SetInteractable(group.interactable = true);
    }
}

TEST_F(PointerRouterTest, AGroupMayLetItsButtonsAnswerWhileTheGroupsAboveAreLocked) {
    auto& outer = AddRect(*canvas);
    outer.Object().Add<CanvasGroup>().interactable = false;
    auto& inner = AddRect(outer);
    auto& group = inner.Object().Add<CanvasGroup>();
    AddButton(inner, 'a');
    // Three taps, one click: the outer lock stops the first, ignoring the parents lets the second
    // through, and the inner group's own lock still stops the third.
    TapAt({});
    group.ignoreParentGroups = true;
    TapAt({});
    group.interactable = false;
    TapAt({});
    EXPECT_EQ(heard, "a");
}

TEST_F(PointerRouterTest, AButtonMayBeDestroyedUnderTheFinger) {
    AddButton(*canvas, 'a');
    Button& upper = AddButton(*canvas, 'b');
    Point(PointerPhase::Down, {});
    upper.Object().Destroy();
    Frames();
    // The pressed button is gone by now. The router must neither touch it nor click the lower
    // button, which did not get the press.
    Point(PointerPhase::Move, {5, 5});
    Point(PointerPhase::Up, {});
    EXPECT_EQ(heard, "");
}

TEST_F(PointerRouterTest, InAScrollViewAWobbleIsATapADragIsNotAndWhatIsClippedCannotBeTapped) {
    auto& scroll = AddRect(*canvas, {}, {600, 600}).Object().Add<ScrollView>();
    // The content hangs from the window's top at 300 and is 2000 high, so its centre is at -700.
    // That puts the first button at 0 and the second at -500, below the window's edge at -300.
    scroll.content = RectTransform::Create(scroll.Object(), "Content")
                         .Stretch({0, 1}, {1, 1}, {0, -2000}, {})
                         .SetPivot({0.5f, 1});
    AddButton(*scroll.content, 'a', {0, 700});
    AddButton(*scroll.content, 'b', {0, 200});
    TapAt({0, -500});
    // Ten units still count as a tap and do not scroll; sixty turn the press into a drag.
    Drag({}, {0, 10});
    Point(PointerPhase::Up, {0, 10});
    EXPECT_EQ(heard, "a");
    Drag({}, {0, 60});
    Point(PointerPhase::Up, {0, 60});
    EXPECT_EQ(heard, "a");
    // The content follows the finger for the full 60 units; the distance needed to recognise a
    // drag is not taken off.
    EXPECT_NEAR(scroll.Offset(), 60, 0.01);
}

TEST_F(PointerRouterTest, BackReachesOnlyWhatCoversTheScreen) {
    const auto addSheet = [this](char letter) -> SceneObject& {
        auto& sheet = AddRect(*canvas);
        sheet.raycastTarget = true;
        if (letter)
            sheet.Listen(sheet.Object().Add<BackTarget>().onBack, [this, letter] { heard += letter; });
        return sheet.Object();
    };
    addSheet('a');
    // A braced list is evaluated from left to right, so the sheet without a handler lies below the
    // last one.
    for (SceneObject* top : {&addSheet(0), &addSheet('b')}) top->SetActive(false);
    for (SceneObject* sheet : canvas->Object().Children()) {
        sheet->SetActive(true);
        // The first sheet answers; the second covers it and has no handler, so Back does nothing;
        // the third answers for itself.
        PressKey(Key::Back);
    }
    EXPECT_EQ(heard, "ab");
}

TEST_F(PointerRouterTest, ATextFieldEditsWholeCharactersAndHasTheKeyboardOnlyWhileShown) {
    auto& field = AddRect(*canvas).Object().Add<TextField>();
    field.Listen(field.onSubmit, [&] { heard = field.Text(); });
    EXPECT_TRUE(device.keyboardShown);
    // Nothing has been typed yet, so this must leave the empty text as it is.
    PressKey(Key::Backspace);
    Input::Current().onText.Raise("Zoë");
    // Removes both bytes of the last letter in UTF-8; taking one would leave a broken character.
    PressKey(Key::Backspace);
    Input::Current().onText.Raise("!");
    PressKey(Key::Enter);
    EXPECT_EQ(heard, "Zo!");

    field.Object().SetActive(false);
    Input::Current().onText.Raise("!");
    EXPECT_EQ(field.Text(), "Zo!");
    EXPECT_FALSE(device.keyboardShown);
}

// It holds 80 bytes, and a paste that is longer keeps what fits, cut where a character begins.
TEST_F(PointerRouterTest, ATextFieldKeepsWhatFitsOfALongPasteInWholeCharacters) {
    const auto repeat = [](std::string_view text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += text;
        return repeated;
    };
    const std::string x78 = repeat("x", 78);
    // The two-byte letter fits 40 times into 80 bytes, but after a single "a" only 39 times, which
    // leaves one byte unused. After 78 bytes the four-byte character does not fit, and the "y"
    // behind it is dropped too: the text is cut there, not searched for smaller pieces.
    const struct {
        std::string before, pasted, kept;
    } cases[] = {
        {"Zo", repeat("x", 500), "Zo" + x78},
        {"", repeat("\u00e9", 50), repeat("\u00e9", 40)},
        {"a", repeat("\u00e9", 50), "a" + repeat("\u00e9", 39)},
        {x78, "\U0001F408y", x78},
        {x78 + "xx", "y", x78 + "xx"},
    };
    for (const auto& [before, pasted, kept] : cases) {
        SCOPED_TRACE(before + " + " + pasted);
        auto& field = AddRect(*canvas).Object().Add<TextField>();
        field.SetText(before);
        Input::Current().onText.Raise(pasted);
        EXPECT_EQ(field.Text(), kept);
        // A hidden field gives up the keyboard, so the next round's paste is not also sent to this
        // one.
        field.Object().SetActive(false);
    }
}

}  // namespace
