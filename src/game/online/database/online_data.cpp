#include "game/online/database/online_data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace {

/// Visits the fields in the order in which they are written.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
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

}  // namespace

OnlineData OnlineData::Parse(std::string_view json) {
    const nlohmann::json in = ParseJson(json);
    OnlineData record;
    ForEachField(record, [&](const char* key, auto& field) { ReadField(in, key, field); });
    const auto isWithin = [](double number, int most) { return number >= 0 && number <= most; };
    if (!isWithin(record.g, Settlement::MAX_AMOUNT) || !isWithin(record.l, MAX_LEVEL) ||
        !isWithin(record.ll, MAX_LEVEL))
        throw std::invalid_argument("a level or the balance is negative, or past what a player reaches");
    // Read from the text, since the profile's reading of a booster bounds the amount.
    if (const auto boosters = in.find("b"); boosters != in.end() && boosters->is_array()) {
        for (const nlohmann::json& booster : *boosters)
            if (booster.is_object() && !isWithin(booster.value("amount", 0.0), Settlement::MAX_AMOUNT))
                throw std::invalid_argument("a booster's amount is negative, or past what a player holds");
    }
    return record;
}

std::string OnlineData::ToJson() const {
    std::vector<std::string> members;
    ForEachField(*this, [&](const char* key, const auto& field) {
        members.push_back(fmt::format("\"{}\":{}", key, DumpJson(field)));
    });
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string OnlineData::BoosterKey(size_t kind) {
    return fmt::format("b/{}/amount", kind);
}

Database::Change OnlineData::Write(const DatabasePath& path, OnlineData record, const SyncedProgress& added) {
    Database::Change change{path, {}, {"l", "ll"}, {"g"}};
    record.g = added.ingameCurrency;
    record.b.resize(std::max(record.b.size(), added.boosterDatas.size()));
    for (size_t kind = 0; kind < record.b.size(); ++kind) {
        record.b[kind].amount = kind < added.boosterDatas.size() ? added.boosterDatas[kind].amount : 0;
        change.add.push_back(BoosterKey(kind));
    }
    change.json = record.ToJson();
    return change;
}

Database::Change OnlineData::WriteMember(const DatabasePath& path, std::string_view key, std::string json) {
    Database::Change change{DatabasePath::Parse(fmt::format("{}/{}", path.Text(), key)), std::move(json)};
    if (key == "l" || key == "ll") change.keepHigher = {""};
    if (key == "g" || (key.starts_with("b/") && key.ends_with("/amount"))) change.add = {""};
    return change;
}
