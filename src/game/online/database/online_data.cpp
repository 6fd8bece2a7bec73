#include "game/online/database/online_data.h"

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
    if (record.g < 0 || record.l < 0 || record.ll < 0)
        throw std::invalid_argument("a level or the balance is negative");
    // Read from the text, since the profile's reading of a booster takes a negative amount for none.
    if (const auto boosters = in.find("b"); boosters != in.end() && boosters->is_array()) {
        for (const nlohmann::json& booster : *boosters)
            if (booster.is_object() && booster.value("amount", 0.0) < 0)
                throw std::invalid_argument("a booster's amount is negative");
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

Database::Change OnlineData::Write(const DatabasePath& path, std::string json, std::string_view key) {
    Database::Change change{key.empty() ? path : path.Child(key), std::move(json)};
    if (key.empty()) change.keepHigher = {"l", "ll"};
    if (key == "l" || key == "ll") change.keepHigher = {""};
    return change;
}
