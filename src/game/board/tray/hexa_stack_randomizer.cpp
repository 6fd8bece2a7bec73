/*
 * Fills the tray with stacks built from colour strings; each slot is a parent object, and its
 * stack is looked up among its children. The Spawn methods first clear the tray and then raise
 * onSpawningHexaStack slot by slot. Random and one-colour stacks start at the spawn position and
 * slide in one after another, while given strings are laid out at once. GetColorStrings reads the
 * tray back into strings, which SaveCurrentStacks puts in the user profile.
 */
#include "game/board/tray/hexa_stack_randomizer.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "game/board/play/attempt_counters.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/sound_helper.h"

namespace {

struct TrayEvents {
    Event<HexaStack*, int> onSpawningHexaStack;
    Event<> onSpawnNewStacks;
    Event<> onNewStacksCreated;
};

}  // namespace

Event<HexaStack*, int>& HexaStackRandomizer::onSpawningHexaStack() {
    return PerRun<TrayEvents>().onSpawningHexaStack;
}

Event<>& HexaStackRandomizer::onSpawnNewStacks() {
    return PerRun<TrayEvents>().onSpawnNewStacks;
}

Event<>& HexaStackRandomizer::onNewStacksCreated() {
    return PerRun<TrayEvents>().onNewStacksCreated;
}

void HexaStackRandomizer::SpawnNewRandomStacks(bool forceSpawn) {
    if (!forceSpawn && !IsEmpty()) return;
    _isSpawning = true;
    RemoveCurrentStacks();
    for (int slot = 0; slot < SlotCount(); ++slot) SlideIn(CreateRandomStack(*stackParents[slot]), slot);
    // The slides are not its parts, because the player may pick up a stack that is still sliding.
    _slides.Kill();
    // An empty sequence serves as the timer for the flag. With three slots it ends after 0.6
    // seconds, just when the last slide, which starts at 0.4 and takes 0.2, arrives. The older
    // timer is killed first, or it would clear the flag while newer stacks are still sliding.
    _slides = TweenHandle::Sequence(this)
                  .SetDelay(static_cast<float>(SlotCount()) * STACK_MOVE_IN_DELAY)
                  .OnComplete([this] { _isSpawning = false; });
    AttemptCounters::SpawnCount.Add(SlotCount());
    onSpawnNewStacks().Raise();
}

void HexaStackRandomizer::SpawnNewStacksWithStrings(const std::vector<std::string>& stackColors, bool force) {
    // Both checks come before the removal, so a refused call leaves the tray as it was.
    if (stackColors.size() != stackParents.size() || (!force && !IsEmpty())) return;
    RemoveCurrentStacks();
    for (int slot = 0; slot < SlotCount(); ++slot)
        onSpawningHexaStack().Raise(CreateStackWithString(stackColors[slot], *stackParents[slot]), slot);
    // Nothing slides here, so no timer will clear the flag, which starts out true.
    _isSpawning = false;
}

void HexaStackRandomizer::SpawnDesiredColorStacks(const std::vector<HexaTileColor>& neededColors, int range,
                                                  int startIndex) {
    constexpr int MAX_RANDOM_COLORS = 2;
    const int count = static_cast<int>(neededColors.size());
    // An empty list also ends here, since any start index is then at or past the count. The
    // remainder below therefore never divides by zero.
    if (range <= 0 || std::max(startIndex, 0) >= count) return SpawnNewRandomStacks(true);
    RemoveCurrentStacks();
    // With three slots and several colours, the slots get the first, the second and the first
    // again; a single colour goes to every slot.
    for (int slot = 0; slot < SlotCount(); ++slot)
        SlideIn(CreateStackWithOneColor(*stackParents[slot],
                                        neededColors[slot % std::min(count, MAX_RANDOM_COLORS)]),
                slot);
}

void HexaStackRandomizer::SlideIn(HexaStack* stack, int slot) {
    // Raised before the null check, so that listeners hear of a slot that stays empty too.
    onSpawningHexaStack().Raise(stack, slot);
    if (!stack) return;
    Tweens::LocalMove(stack->Object(), Vec3(0), STACK_MOVE_IN_DELAY)
        .SetDelay(static_cast<float>(slot) * STACK_MOVE_IN_DELAY)
        .OnStart([] { SoundHelper::Instance().PlaySfx(SoundNames::SFX_STACK_APPEAR); });
}

void HexaStackRandomizer::RemoveCurrentStacks() {
    for (HexaStack* stack : GetListStacks()) {
        if (stack) stack->RemoveAllTiles();
    }
}

void HexaStackRandomizer::SaveCurrentStacks() {
    // Without a game master nothing is stored, but the event is still raised.
    if (GameMaster* master = GameMaster::Instance())
        master->GetUserProfile().SetListSavedRandomStacks(GetColorStrings());
    onNewStacksCreated().Raise();
}

std::vector<HexaStack*> HexaStackRandomizer::GetListStacks() const {
    std::vector<HexaStack*> stacks;
    for (const auto& slot : stackParents) stacks.push_back(slot->GetInChildren<HexaStack>(true));
    return stacks;
}

std::vector<std::string> HexaStackRandomizer::GetColorStrings() const {
    std::vector<std::string> strings;
    // An empty slot still gets an entry, so that there is one string for each slot, the count that
    // SpawnNewStacksWithStrings demands.
    for (const HexaStack* stack : GetListStacks()) strings.push_back(stack ? stack->GetColorString() : "");
    return strings;
}

bool HexaStackRandomizer::IsEmpty() const {
    const std::vector<HexaStack*> stacks = GetListStacks();
    return std::all_of(stacks.begin(), stacks.end(), [](const HexaStack* stack) { return !stack; });
}

HexaStack* HexaStackRandomizer::CreateStackWithString(std::string_view data, SceneObject& parent) {
    // Checked before anything is made, so that text without a tile letter leaves no hollow stack
    // behind in the slot.
    if (!hexaStackPref || data.find_first_of(TILE_LETTERS) == std::string_view::npos) return nullptr;
    return &Instantiate(hexaStackPref, &parent).Get<HexaStack>()->Init(data);
}

HexaStack* HexaStackRandomizer::CreateStackWithTiles(std::string_view text, SceneObject& parent) {
    HexaStack* stack = CreateStackWithString(text, parent);
    // The position is set in world space after parenting, so SlideIn only has to bring the local
    // position to zero.
    if (stack && spawnPos) stack->Object().SetPosition(spawnPos->Position());
    return stack;
}

HexaStack* HexaStackRandomizer::CreateRandomStack(SceneObject& parent) {
    return CreateStackWithTiles(recipes.RandomStack(), parent);
}

HexaStack* HexaStackRandomizer::CreateStackWithOneColor(SceneObject& parent, HexaTileColor desiredColor) {
    return CreateStackWithTiles(StackRecipes::StackOf({desiredColor}), parent);
}

HexaStack* HexaStackRandomizer::CreateRandomStackWithDesiredColors(
    SceneObject& parent, const std::vector<HexaTileColor>& desiredColors) {
    return CreateStackWithTiles(StackRecipes::StackOf(desiredColors), parent);
}
