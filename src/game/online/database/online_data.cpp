/*
 * Turns the stored JSON text into a record, and a record into the list of changes that brings the
 * database up to date. Parse is strict with levels, coins and boosters and lenient with the rest,
 * and ends by noting in `known` what it read. Write compares the present texts with `known` and
 * leaves out what is the same, so MarkStored has to follow a write that was stored, or the same
 * members are sent again. Parse and Texts walk one shared list of fields.
 */
#include "game/online/database/online_data.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "game/board/boosters/booster_type.h"

namespace {

using nlohmann::json;

// Caps the booster list that is read and fixes how many amounts a write gives.
constexpr auto KINDS = static_cast<size_t>(Cellvane::BoosterType::Count);

/// Visits the fields in the order in which they are written.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    // Record is const when Texts calls this and not when Parse does, so one list serves both
    // reading and writing. A field left out here would be neither parsed nor written.
    visit("g", record.g);
    visit("pg", record.pg);
    visit("ll", record.ll);
    visit("l", record.l);
    visit("b", record.b);
    visit("ci", record.ci);
    visit("lci", record.lci);
    visit("mpd", record.mpd);
    visit("cr", record.cr);
    visit("d", record.d);
    visit("cc", record.cc);
    visit("cu", record.cu);
    visit("cl", record.cl);
    visit("dt", record.dt);
    visit("gg", record.gg);
    visit("app", record.app);
    visit("fb", record.fb);
    visit("sync", record.sync);
    visit("today", record.today);
    visit("s", record.s);
    visit("lc", record.lc);
    visit("eid", record.eid);
    visit("ei", record.ei);
    visit("el", record.el);
    visit("ew", record.ew);
    visit("ft", record.ft);
    visit("eli", record.eli);
    visit("elw", record.elw);
    visit("lw", record.lw);
}

/// The members that carry progress and goods, which a write gives as changes of what is stored.
bool IsProgress(std::string_view key) {
    // Keys named here are skipped by the general pass of Parse and by Texts, so each needs its own
    // handling in Parse and Write.
    return key == "g" || key == "l" || key == "ll" || key == "b";
}

/// A level or an amount: 0 where there is none.
int AmountIn(const json& object, const char* key, int most) {
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) return 0;
    const std::optional<int64_t> number = WholeNumberOf(*member);
    if (!number || *number < 0 || *number > most)
        throw std::invalid_argument(fmt::format("{} is no number that a player reaches", key));
    // The range was checked on the 64-bit number, so the cast to int loses nothing.
    return static_cast<int>(*number);
}

/// The kinds that this game has. Those past them are another version's.
std::vector<BoosterData> BoostersIn(const json& record) {
    const auto member = record.find("b");
    if (member == record.end() || member->is_null()) return {};
    if (!member->is_array()) throw std::invalid_argument("the boosters are no list");
    // The shorter of the two lengths: if the game had 3 kinds, a stored list of 5 would give 3
    // entries and one of 2 would give 2.
    std::vector<BoosterData> boosters(std::min(member->size(), KINDS));
    for (size_t kind = 0; kind < boosters.size(); ++kind) {
        const json& booster = (*member)[kind];
        // A gap in the stored list comes as null and leaves that kind at its default.
        if (booster.is_null()) continue;
        if (!booster.is_object()) throw std::invalid_argument("a booster is no object");
        boosters[kind].amount = AmountIn(booster, "amount", Settlement::MAX_AMOUNT);
        // No rule of play reads it.
        const auto infinite = booster.find("IsInfinityBooster");
        // A value of another type is passed over here, where a bad amount makes the whole record
        // throw.
        if (infinite != booster.end() && infinite->is_boolean())
            boosters[kind].IsInfinityBooster = infinite->get<bool>();
    }
    return boosters;
}

}  // namespace

OnlineData OnlineData::Parse(std::string_view json) {
    const nlohmann::json in = ParseJson(json);
    if (!in.is_object()) throw std::invalid_argument("the record is no JSON object");
    OnlineData record;
    record.isStored = true;
    record.g = AmountIn(in, "g", Settlement::MAX_AMOUNT);
    record.l = AmountIn(in, "l", MAX_LEVEL);
    record.ll = AmountIn(in, "ll", MAX_LEVEL);
    record.b = BoostersIn(in);
    ForEachField(record, [&](const char* key, auto& field) {
        if (IsProgress(key)) return;
        try {
            ReadField(in, key, field);
        } catch (const std::exception&) {
            // Texts leaves out a key named here, and Write takes its members from Texts, so the
            // stored value is not overwritten with a default.
            record.unreadable.insert(key);
        }
    });
    // This has to follow the loop, since Texts looks at `unreadable`. The texts are dumped from
    // the parsed fields, not cut from the input, so a difference in spacing never looks like a
    // change.
    record.known = record.Texts();
    return record;
}

std::map<std::string, std::string> OnlineData::Texts() const {
    std::map<std::string, std::string> texts;
    ForEachField(*this, [&](const char* key, const auto& field) {
        if (!IsProgress(key) && !unreadable.contains(key)) texts[key] = DumpJson(field);
    });
    return texts;
}

void OnlineData::MarkStored(const std::map<std::string, std::string>& texts) {
    isStored = true;
    for (const auto& [key, text] : texts) known[key] = text;
}

std::string OnlineData::BoosterKey(size_t kind) {
    return fmt::format("b/{}/amount", kind);
}

// Levels go out in full, to be kept if higher, while coins and boosters go out as amounts to add.
// With 100 coins stored and 130 settled the change carries 30, and with 70 settled it carries -30.
std::vector<Database::Change> OnlineData::Write(const DatabasePath& path, const SyncedProgress& added) const {
    // Each member is a change of its own, since a change replaces all that lies below its path.
    std::vector<Database::Change> changes{
        {path.Child("l"), DumpJson(l), {""}},
        {path.Child("ll"), DumpJson(ll), {""}},
        {path.Child("g"), DumpJson(added.ingameCurrency), {}, {""}},
    };
    // Every kind, so that the stored list has no gap.
    for (size_t kind = 0; kind < KINDS; ++kind) {
        // A kind that `added` lacks gets 0, which changes no stored amount but still gives the
        // kind its place in the list.
        const int amount = kind < added.boosterDatas.size() ? added.boosterDatas[kind].amount : 0;
        changes.push_back({DatabasePath::Parse(fmt::format("{}/{}", path.Text(), BoosterKey(kind))),
                           DumpJson(amount),
                           {},
                           {""}});
        // The flag is written only with a new record; after that just the amount is sent.
        if (isStored) continue;
        const bool isInfinite = kind < b.size() && b[kind].IsInfinityBooster;
        changes.push_back(
            {path.Child("b").Child(std::to_string(kind)).Child("IsInfinityBooster"), DumpJson(isInfinite)});
    }
    // The time stamp is renewed by every write.
    for (const auto& [key, text] : Texts()) {
        const auto stored = known.find(key);
        // A member is skipped only if its text is the one known to be stored. With "5" known for
        // "s", a 5 is left out and a 6 is sent; a key that `known` lacks is sent as well.
        if (isStored && key != "sync" && stored != known.end() && stored->second == text) continue;
        changes.push_back({path.Child(key), text});
    }
    return changes;
}

Database::Change OnlineData::WriteMember(const DatabasePath& path, std::string_view key, std::string json) {
    Database::Change change{DatabasePath::Parse(fmt::format("{}/{}", path.Text(), key)), std::move(json)};
    if (key == "l" || key == "ll") change.keepHigher = {""};
    // The test fits the shape that BoosterKey makes, such as "b/2/amount". Any key that matches
    // neither test replaces what is stored.
    if (key == "g" || (key.starts_with("b/") && key.ends_with("/amount"))) change.add = {""};
    return change;
}
