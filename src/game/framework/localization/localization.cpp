/*
 * Holds the texts of one language and looks them up by key. Init and SwitchLanguage choose the
 * language, and LoadLocalization then reads its file, which ends on a later frame. RefreshData
 * replaces the dictionary, and only then does the event tell listeners to fetch their texts again.
 * The font is loaded on its own by LoadFontAsset.
 */
#include "game/framework/localization/localization.h"

#include "engine/core/log.h"
#include "engine/scene/asset_catalog.h"
#include "engine/storage/preferences.h"
#include "game/framework/config/data_files.h"
#include "game/framework/utils/common_utils.h"
#include "game/framework/utils/text.h"

namespace Quendal::GameFramework {

namespace {

constexpr std::string_view SAVE_LANGUAGE = "LANGUAGE";

struct LanguageAssets {
    const char* textFile;
    const char* fontKey;
};

/// By language.
constexpr LanguageAssets ASSETS[] = {{"Localizations/en.txt", "font_EN"}};
// A language added to the enumeration without a row here stops the build, where it would otherwise
// index past the table.
static_assert(std::size(ASSETS) == static_cast<size_t>(Localization::LANGUAGE::COUNT));

// The number may come from the preferences, so one that has no row falls back to EN.
Localization::LANGUAGE KnownLanguage(int number) {
    return CommonUtils::IsIndexValid(number, ASSETS) ? static_cast<Localization::LANGUAGE>(number)
                                                     : Localization::LANGUAGE::EN;
}

const LanguageAssets& AssetsOf(Localization::LANGUAGE language) {
    return ASSETS[static_cast<size_t>(KnownLanguage(static_cast<int>(language)))];
}

}  // namespace

void Localization::Init() {
    if (!Preferences::HasKey(SAVE_LANGUAGE))
        Preferences::SetInt(SAVE_LANGUAGE, static_cast<int>(LANGUAGE::EN));
    _languageID = KnownLanguage(Preferences::GetInt(SAVE_LANGUAGE));
    LoadLocalization();
}

// An unknown key is its own text, so a label shows the key rather than nothing.
std::string Localization::GetText(std::string_view id) const {
    const auto found = _dict.find(id);
    return found == _dict.end() ? std::string(id) : found->second;
}

// For the current language the callback runs before this returns; otherwise it runs after the file
// has been read, whether or not that worked.
void Localization::SwitchLanguage(LANGUAGE language, Action callbackDone) {
    if (language == _languageID) {
        if (callbackDone) callbackDone();
        return;
    }
    _languageID = language;
    // The font belongs to the previous language. It stays null until LoadFontAsset is called.
    currentFont = nullptr;
    Preferences::SetInt(SAVE_LANGUAGE, static_cast<int>(language));
    LoadLocalization(std::move(callbackDone));
}

void Localization::LoadLocalization(Action callbackDone) {
    _isLoaded = false;
    const auto onRead = [this, done = std::move(callbackDone)](bool ok, const std::string& content) {
        // Set after a failed read as well. The dictionary then keeps its earlier texts and no
        // event is raised.
        _isLoaded = true;
        if (ok) {
            // Must come before the event, whose listeners call GetText at once.
            RefreshData(content);
            languageChangedEvent.Raise();
        } else {
            Log::Error("[Version]{}", content);
        }
        if (done) done();
    };
    Spawn(this, CommonUtils::LoadTextFileFromStreamingAsset(AssetsOf(_languageID).textFile, onRead));
}

void Localization::RefreshData(std::string_view data) {
    // An empty file leaves the earlier texts in place.
    if (data.empty()) return;
    _dict.clear();
    for (const std::string_view line : Split(data, '\n')) {
        if (line.empty()) continue;
        // A line is KEY|text. A further | ends the text: of "A|b|c" only "b" is kept.
        const auto parts = Split(line, '|');
        if (parts.size() < 2) {
            // emplace does not overwrite, so the first line of a duplicated key wins.
            Log::Warning("=====Wrong formation : {}", line);
        } else if (!_dict.emplace(parts[0], ProcessText(parts[1])).second) {
            Log::Warning("====Duplicated key: {}", parts[0]);
        }
    }
}

// A real line break would end the record, so the file writes one as a backslash and an n, which
// become a break here.
std::string Localization::ProcessText(std::string_view text) {
    return Replace(text, "\\n", "\n");
}

void Localization::LoadFontAsset(LANGUAGE language, Action callbackDone) {
    currentFont = nullptr;
    const AssetLoad load = AssetCatalog::Current().LoadAsync(AssetsOf(language).fontKey);
    load.OnCompleted(Weak(this, [this, done = std::move(callbackDone)](const AssetLoad& ended) {
        // A failed load leaves the font null, and the callback still runs.
        if (const auto* font = ended.Result<const Font*>()) currentFont = *font;
        if (done) done();
    }));
}

std::string Localized(std::string_view id) {
    const Localization* localization = Localization::Instance();
    return localization ? localization->GetText(id) : std::string(id);
}

// A text "Level {0}" with the argument "7" gives "Level 7". A text without the placeholder comes
// back unchanged.
std::string Localized(std::string_view id, std::string_view argument) {
    return Replace(Localized(id), "{0}", argument);
}

}  // namespace Quendal::GameFramework
