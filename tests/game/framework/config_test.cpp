/*
 * Covers the ways a configuration table can reach the game: remote text, a bundled file, assets in
 * the catalogue, and tables or texts placed on a manager. RowList and RowsByKey are small tables
 * over the same Row, the first a list and the second keyed by name. Most tests offer several
 * sources at once, some of them broken, and use a different number in each, so the number that
 * comes back tells which source was chosen.
 */
#include "game/framework/config/config_base_v2.h"
#include "game/framework/config/json_helper.h"
#include "game/framework/config/managers/config_manager.h"
#include "game/framework/config/managers/config_manager_v2.h"
#include "support/remote_services_test.h"

namespace {

namespace Framework = Quendal::GameFramework;

struct Row {
    int n = 0;
};

// The JSON library finds this function through Row's namespace, which is how the generic table
// code can read a Row.
void from_json(const nlohmann::json& in, Row& row) {
    ReadField(in, "n", row.n);
}

struct RowsByKey : Framework::ConfigBaseV2<Row> {};

struct RowList : Framework::ConfigBase<Row> {
    static std::shared_ptr<RowList> Of(int n) {
        auto table = std::make_shared<RowList>();
        table->records = {{n}};
        return table;
    }

    Ptr CreateEmpty() const override { return std::make_shared<RowList>(); }
    void SetDataFromJson(std::string_view json) override { records = JsonHelper::FromJson<Row>(json); }
    // Methods are called by name with untyped arguments, so the caller must pass exactly an int
    // here; any_cast throws on another type.
    void Invoke(std::string_view name, const std::vector<std::any>& parameters) override {
        if (name == "SetFirst") Set(0, {std::any_cast<int>(parameters.at(0))});
    }
};

// Reduces a load to one word: "none" for no table, "empty" for one without rows, the first row's
// number, or "error" for an exception. The key is held by value because the coroutine may outlive
// the caller's string; outcome is a reference and has to live until the task ends.
Task<> Describe(std::string key, bool wantLocal, std::string& outcome) {
    try {
        const auto rows = co_await JsonHelper::ConvertJsonToConfigs<Row>(key, wantLocal);
        outcome = !rows ? "none" : rows->empty() ? "empty" : std::to_string(rows->front().n);
    } catch (const std::exception&) {
        outcome = "error";
    }
}

using ConfigTest = RemoteServicesTest;

TEST_F(ConfigTest, RemoteTextWinsWhenItParsesAndTheFileDecidesOtherwise) {
    const std::string one = R"({"Items":[{"n":1,"unknown":0}]})";
    const std::string two = R"({"Items":[{"n":2}]})";
    const struct {
        std::optional<std::string> local;
        std::string remote;
        bool wantLocal;
        const char* outcome;
    } cases[] = {
        {one, two, false, "2"},
        {one, two, true, "1"},
        {one, "", false, "1"},
        {one, "{broken", false, "1"},
        {one, "{}", false, "1"},
        {one, R"({"Items":[{"n":"x"}]})", false, "1"},
        {one, R"({"Items":[]})", false, "empty"},
        {std::nullopt, two, false, "2"},
        {std::nullopt, "", false, "none"},
        {"", "", false, "none"},
        {"{broken", "", false, "error"},
    };
    for (const auto& each : cases) {
        // An empty optional stands for a missing file, which differs from a file that exists with
        // no text in it.
        data.files["Table.dat"] = each.local;
        StartServices({{"Table", each.remote}});
        std::string outcome;
        Spawn(Describe("Table", each.wantLocal, outcome));
        Frames();
        EXPECT_EQ(outcome, each.outcome) << each.local.value_or("-") << ' ' << each.remote;
    }
    // Three remote texts are refused in favour of the file: the broken one, the one without Items
    // and the one whose n is text. A valid but empty list is accepted and wins.
    EXPECT_EQ(log.Count("does not parse"), 3);
}

TEST_F(ConfigTest, AKeyedTableTakesRecordsOnlyOnceLoadedAndSurvivesBadText) {
    RowsByKey table;
    // Nothing has been loaded yet, so this record is dropped and the count stays 0.
    table.Set("early", {1});
    EXPECT_EQ(table.Count(), 0);
    table.LoadData(R"({"a":{"n":2}})");
    table.Set("b", {3});
    // The entry d is not a record, so the whole text is refused. The readable c must not slip in,
    // and a and b must still be there.
    EXPECT_ANY_THROW(table.LoadData(R"({"c":{},"d":5})"));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table["a"]->n, 2);
    EXPECT_EQ(table["c"], nullptr);
}

TEST_F(ConfigTest, ARemoteValueChoosesAmongTheCataloguesTablesAndNothingElse) {
    AssetCatalog& catalog = AssetCatalog::Current();
    catalog.Add("Key", Framework::ConfigAsset::Ptr(RowList::Of(1)));
    catalog.Add("chosen", Framework::ConfigAsset::Ptr(RowList::Of(2)));
    catalog.Add("local", Framework::ConfigAsset::Ptr(RowList::Of(3)));
    catalog.Add("number", 5);
    auto& manager = Make<ConfigManager>();
    manager.listOnlCofData = {{"Key", "local"}};
    // With no remote value the entry named by the key itself is used. A name the catalogue does
    // not know, or one that holds something other than a table, falls back to the listed "local"
    // and is logged.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"chosen", 2}, {"settings.json", 3}, {"number", 3}};
    for (const auto& [remote, n] : cases) {
        StartServices({{"Key", remote}});
        Spawn(manager.PreloadOnlineConfig());
        Frames(3);
        EXPECT_EQ(manager.GetOnlineConfig<RowList>()->records.at(0).n, n) << remote;
    }
    EXPECT_EQ(log.Count("[ConfigManager]"), 2);
}

TEST_F(ConfigTest, PlacedTablesAreFoundReplacedAndCalled) {
    auto& manager = Make<ConfigManager>();
    const auto placed = RowList::Of(1);
    // The blank first entries check that lookups pass over a slot without a table.
    manager.listCofData = {{}, {"", placed}};
    manager.listAbTestCofData = {{}, {{{"A", RowList::Of(7)}, {"B", RowList::Of(8)}}}};
    EXPECT_EQ(manager.GetABTestConfig<RowList>("B")->records.at(0).n, 8);
    EXPECT_EQ(manager.GetABTestConfig<RowList>("C"), nullptr);
    EXPECT_EQ(manager.GetConfig<RowList>(ConfigManager::LevelConfig), nullptr);

    manager.CreateNewScriptableConfig(ConfigManager::GameConfig, "{}");
    manager.CreateNewScriptableConfig(ConfigManager::FakeNameConfig, "{broken");
    // Neither of the two creations above may disturb the placed table.
    EXPECT_EQ(manager.GetConfig<RowList>(), placed);
    manager.CreateNewScriptableConfig(ConfigManager::FakeNameConfig, R"({"Items":[{},{}]})");
    manager.InvokeConfigMethod(ConfigManager::FakeNameConfig, "SetFirst", {9});
    EXPECT_EQ(manager.GetConfig<RowList>()->Count(), 2);
    EXPECT_EQ((*manager.GetConfig<RowList>())[0]->n, 9);
    // The replacement is a new object, so the table that was placed first keeps its row of 1.
    EXPECT_EQ(placed->records.at(0).n, 1);
}

TEST_F(ConfigTest, TextTablesComeFromTheFirstTextThatFitsAndAreKept) {
    const auto text = [](int n) { return DumpJson({{"a", {{"n", n}}}}); };
    auto& manager = Make<Framework::ConfigManagerV2>();
    EXPECT_EQ(manager.GetConfig<RowsByKey>(true), nullptr);
    manager.listCofData = {{text(1), "Other"}, {"{broken", "RowsByKey"}, {text(2), "RowsByKey"}};
    manager.listAbTestCofData = {{"B", {{"{broken", "RowsByKey"}, {text(3), "RowsByKey"}}},
                                 {"B", {{text(4), "RowsByKey"}}}};
    StartServices({{"RowsByKey", "[]"}});
    // The remote "[]" does not fit, the first text belongs to another type and the second is
    // broken, which leaves the text with 2. The earlier null result was not remembered.
    const auto table = manager.GetConfig<RowsByKey>(true);
    EXPECT_EQ((*table)["a"]->n, 2);
    // Two groups are called B, and the answer comes from the second one, not from the 3 that
    // follows broken text in the first.
    EXPECT_EQ((*manager.GetABTestConfig<RowsByKey>("B"))["a"]->n, 4);
    EXPECT_EQ(manager.GetABTestConfig<RowsByKey>("A"), nullptr);
    EXPECT_EQ(log.Count("[GetConfig]"), 3);

    StartServices({{"RowsByKey", text(5)}});
    // The table built earlier is returned as the same object although the remote text is now
    // different; only a new manager picks up the 5.
    EXPECT_EQ(manager.GetConfig<RowsByKey>(true), table);
    manager.DestroyImmediate();
    EXPECT_EQ((*Make<Framework::ConfigManagerV2>().GetConfig<RowsByKey>(true))["a"]->n, 5);
}

}  // namespace
