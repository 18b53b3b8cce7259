/*
 * Holds the language in use, a count of its changes and one listener, all shared by the whole
 * program. A fixed table ties each language to its code and stored number, and the lookups search
 * it row by row. A switch goes through use, which choose calls once it has stored the pick.
 */
#include "game/core/language.h"

#include <cctype>

#include "engine/services/stored_settings.h"
#include "game/core/stored_keys.h"

using eng::StoredSettings;

Language Languages::current_ = Language::English;
int Languages::changes_ = 0;

namespace {

// Stored values are never reused: a new language takes the next number.
constexpr std::array<LanguageInfo, Languages::kCount> kLanguages = {{
    {Language::English, "en", "", "panel_flag_en", 1},
    {Language::German, "de", "de_", "panel_flag_de", 2},
    {Language::Spanish, "es", "es_", "panel_flag_es", 3},
    {Language::French, "fr", "fr_", "panel_flag_fr", 4},
    {Language::Italian, "it", "it_", "panel_flag_it", 5},
}};

// Built on the first call, so it is ready even for code that runs before main.
std::function<void(Language, std::string_view)>& listener() {
    static std::function<void(Language, std::string_view)> l;
    return l;
}

}  // namespace

const std::array<LanguageInfo, Languages::kCount>& Languages::all() {
    return kLanguages;
}

// Indexes by the enum's value, so the table's rows must keep the order of Language.
const LanguageInfo& Languages::info(Language l) {
    return kLanguages[static_cast<size_t>(l)];
}

std::optional<Language> Languages::fromCode(std::string_view code) {
    for (const LanguageInfo& i : kLanguages) {
        if (code == i.code) return i.language;
    }
    return std::nullopt;
}

Language Languages::fromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        // The language is what stands before the first '_', '-' or '.', in either case.
        std::string code;
        for (char c : locale) {
            // An '@' ends the code too: "de@euro" is read as "de".
            if (c == '_' || c == '-' || c == '.' || c == '@') break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (auto l = fromCode(code)) return *l;
    }
    return Language::English;
}

std::optional<Language> Languages::stored() {
    const int32_t v = StoredSettings::getInt(keys::Language);
    for (const LanguageInfo& i : kLanguages) {
        if (v == i.stored) return i.language;
    }
    return std::nullopt;
}

void Languages::use(Language l, std::string_view why) {
    // The count goes up only on a real change. The language is set before the listener runs, so a
    // listener that calls current() gets the new one.
    if (l != current_) ++changes_;
    current_ = l;
    if (listener()) listener()(l, why);
}

void Languages::choose(Language l) {
    // Stored first, so a listener called by use already finds the choice in stored().
    StoredSettings::setInt(keys::Language, info(l).stored);
    use(l, "settings");
}

void Languages::setListener(std::function<void(Language, std::string_view)> l) {
    listener() = std::move(l);
}

void Languages::resetForTests() {
    listener() = nullptr;
    if (current_ != Language::English) ++changes_;
    current_ = Language::English;
}
