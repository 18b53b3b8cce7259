#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the game speaks (its voice lines) and writes (every text on screen), and the one in use.
// The app picks it at start: a code on the command line, else the grown-up's stored choice, else the
// device's first preferred language the game speaks, else English. A change applies at once: the next
// voice line is spoken in it and every text on screen follows (GameText).
enum class Language { English, German, Spanish, French, Italian };

struct LanguageInfo {
    Language language;
    const char* code;        // two letters, as locales and --lang write it
    const char* clipPrefix;  // its voice lines are the clips "<prefix><index>"
    const char* flag;        // the picture of its button in the settings panel
    int32_t stored;          // its value under keys::Language; 0 there means none was chosen
};

class Languages {
  public:
    static constexpr int kCount = 5;
    static const std::array<LanguageInfo, kCount>& all();
    static const LanguageInfo& info(Language l);
    // The language of a two-letter code ("de"); nullopt for any other text.
    static std::optional<Language> fromCode(std::string_view code);
    // The first of the device's preferred locales ("de", "de_AT", "es-419", "fr_CA.UTF-8") whose
    // language the game speaks; English when none is.
    static Language fromLocales(const std::vector<std::string>& locales);
    // The grown-up's stored choice, if there is a valid one.
    static std::optional<Language> stored();

    static Language current() { return current_; }
    // Counts the changes, so whatever shows a text or holds clips can tell it must take them again.
    static int changes() { return changes_; }
    // Uses `l` from now on; the listener hears it with `why` ("command line", "stored", "device",
    // "settings", ...), also when it was already in use.
    static void use(Language l, std::string_view why);
    // A grown-up's choice in the settings panel: used at once and stored.
    static void choose(Language l);
    static void setListener(std::function<void(Language, std::string_view)> listener);
    // English again with no listener (tests).
    static void resetForTests();

  private:
    static Language current_;
    static int changes_;
};
