#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

struct Font;

namespace Quendal::GameFramework {

/// The texts of the player's language by key, from the data folder's Localizations/xx.txt: one KEY|text to a
/// line, with \n for a line break.
class Localization : public SingletonMonoNoAutoGen<Localization> {
public:
    enum class LANGUAGE { EN, COUNT };

    /// Takes up the stored language and starts to load its texts.
    void Init();
    /// The key itself when there is no text for it.
    std::string GetText(std::string_view id) const;
    LANGUAGE LanguageID() const { return _languageID; }
    /// Whether the last load has ended, well or not.
    bool IsLoaded() const { return _isLoaded; }

    void SwitchLanguage(LANGUAGE language, Action callbackDone = nullptr);
    void LoadLocalization(Action callbackDone = nullptr);
    /// Replaces the texts by those of a file, unless that is empty.
    void RefreshData(std::string_view data);
    static std::string ProcessText(std::string_view text);
    static LANGUAGE GetSystemLanguage() { return LANGUAGE::EN; }

    const Font* GetCurrentFont() const { return latinFont; }
    static bool NeedLoadFontAsset(LANGUAGE /*language*/) { return false; }
    /// Fills `currentFont` from the catalogue's entry "font_" + the language's name.
    void LoadFontAsset(LANGUAGE language, Action callbackDone = nullptr);

    /// Raised when texts have been loaded.
    Event<> languageChangedEvent;
    const Font* latinFont = nullptr;
    const Font* currentFont = nullptr;

private:
    std::map<std::string, std::string, std::less<>> _dict;
    LANGUAGE _languageID = LANGUAGE::EN;
    bool _isLoaded = false;
};

/// The text of a key; the key itself when no scene holds the manager.
std::string Localized(std::string_view id);
/// The same, with `argument` in the place of {0}.
std::string Localized(std::string_view id, std::string_view argument);

}  // namespace Quendal::GameFramework
