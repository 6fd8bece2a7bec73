/*
 * Checks how a text file of "key|text" lines is read, what a lookup gives for an unknown key, and
 * how labels fill themselves from the result. The fixture swaps the file's content, starts a load
 * and runs one frame for it to finish.
 */
#include "game/framework/localization/localization.h"

#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/framework/localization/auto_load_text.h"
#include "support/engine_test.h"

namespace {

using namespace Quendal::GameFramework;

class LocalizationTest : public EngineTest {
protected:
    void Load(std::optional<std::string> file) {
        data.files["Localizations/en.txt"] = std::move(file);
        texts.Init();
        Frames();
    }

    template <class Filler>
    Label& LabelWith(std::string key) {
        SceneObject& object = Make<RectTransform>().Object();
        auto& label = object.Add<Label>();
        // The text set before the filler is added shows later whether the filler wrote anything.
        label.SetText("own");
        object.Add<Filler>(std::move(key));
        return label;
    }

    Localization& texts = Make<Localization>();
};

TEST_F(LocalizationTest, ReadsWhatItCanOfAFileAndKeepsItWhenTheNextIsEmptyOrMissing) {
    // The backslash and n in the first line are two characters in the file and must become a line
    // break. For A the first text counts: the third part and the repeated key are both ignored.
    Load("HI|Hello\\nWorld\n\nA|B|C\nA|again\nno bar\nLEVEL|Level {0}");
    Load("");
    Load(std::nullopt);
    EXPECT_TRUE(texts.IsLoaded());
    EXPECT_EQ(texts.GetText("HI"), "Hello\nWorld");
    EXPECT_EQ(texts.GetText("A"), "B");
    EXPECT_EQ(texts.GetText("no bar"), "no bar");
    // An argument that itself contains the placeholder must come out unchanged.
    EXPECT_EQ(Localized("LEVEL", "{0}"), "Level {0}");
    EXPECT_EQ(Localized("LEVEL", "7"), "Level 7");
    EXPECT_EQ(log.Count("=====Wrong formation : no bar"), 1);
    EXPECT_EQ(log.Count("====Duplicated key: A"), 1);
    EXPECT_EQ(log.Count("[Version]["), 1);
}

TEST_F(LocalizationTest, AnUnknownStoredLanguageIsEnglish) {
    for (const int stored : {-1, 1, 5}) {
        Preferences::SetInt("LANGUAGE", stored);
        texts.Init();
        EXPECT_EQ(texts.LanguageID(), Localization::LANGUAGE::EN) << stored;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheTextsWhileTheyAreShown) {
    Label& label = LabelWith<AutoLoadText>("A");
    Load("A|first");
    EXPECT_EQ(label.Text(), "first");
    label.Object().SetActive(false);
    Load("A|second");
    EXPECT_EQ(label.Text(), "first");
    label.Object().SetActive(true);
    EXPECT_EQ(label.Text(), "second");
    // Without a key AutoLoadText leaves the label's own text alone, whereas AutoLoadSystemText
    // empties it.
    EXPECT_EQ(LabelWith<AutoLoadText>("").Text(), "own");
    EXPECT_EQ(LabelWith<AutoLoadSystemText>("").Text(), "");
}

TEST_F(LocalizationTest, TheShippedTextsAreWellFormed) {
    texts.Init();
    Frames();
    // An unknown key is returned as it is, so a different answer proves that the file was loaded.
    EXPECT_NE(texts.GetText("TEST_MARK"), "TEST_MARK");
    for (const RecordingLog::Line& line : log.lines) ADD_FAILURE() << line.text;
}

}  // namespace
