// Every language speaks every line: each lines file holds English's indices, and each built clip is speech
// at the common level whose length fits its text, neither silence nor a line cut short.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assets/test_wav.h"

namespace {

const std::string kAssets = RS_ASSETS_DIR;
const std::string kSource = RS_SOURCE_DIR;

struct Language {
    const char* code;
    const char* file;    // under assets/voice/
    const char* prefix;  // of its clip names
};
const Language kLanguages[] = {
    {"en", "lines.txt", ""},       {"de", "lines.de.txt", "de_"}, {"es", "lines.es.txt", "es_"},
    {"fr", "lines.fr.txt", "fr_"}, {"it", "lines.it.txt", "it_"},
};

// index -> text, from a lines file (comments and blank lines skipped).
std::map<int, std::string> readLines(const std::string& file) {
    std::map<int, std::string> lines;
    std::ifstream in(kSource + "/assets/voice/" + file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        lines[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return lines;
}

// Vowel groups, a syllable count good enough to tell a cut line from a whole one in all five languages.
int syllables(const std::string& text) {
    const std::string vowels = "aeiouyAEIOUY";
    int n = 0;
    bool inVowel = false;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool vowel = vowels.find(char(c)) != std::string::npos;
        // Accented vowels are two UTF-8 bytes, 0xC3 then 0x80..0xBF: every letter of that block used in
        // the four translations (ä ö ü à á è é ê í ì ó ò ú ù ...) is a vowel except ß, ñ and ç.
        if (c == 0xC3 && i + 1 < text.size()) {
            unsigned char d = static_cast<unsigned char>(text[++i]);
            vowel = d != 0x9F && d != 0xB1 && d != 0x91 && d != 0xA7 && d != 0x87;
        }
        if (vowel && !inVowel) ++n;
        inVowel = vowel;
    }
    return n;
}

std::vector<double> windowRms(const std::vector<double>& s, size_t w) {
    std::vector<double> out;
    for (size_t at = 0; at + w <= s.size(); at += w) {
        double sum = 0;
        for (size_t i = at; i < at + w; ++i) sum += s[i] * s[i];
        out.push_back(std::sqrt(sum / double(w)));
    }
    return out;
}

double toDb(double x) {
    return x > 0 ? 20 * std::log10(x) : -200;
}

TEST(VoiceLines, EveryLanguageHasEveryLineOfEnglish) {
    const std::map<int, std::string> english = readLines("lines.txt");
    ASSERT_GE(english.size(), 53u);
    ASSERT_EQ(english.rbegin()->first, int(english.size()) - 1) << "English runs 0 to the last";
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.file);
        const std::map<int, std::string> lines = readLines(l.file);
        EXPECT_EQ(lines.size(), english.size());
        for (const auto& [index, text] : english) {
            auto it = lines.find(index);
            ASSERT_NE(it, lines.end()) << "line " << index << " is missing";
            EXPECT_FALSE(it->second.empty()) << "line " << index;
            if (l.prefix[0] != 0) {
                EXPECT_NE(it->second, text) << "line " << index << " is not translated";
            }
        }
        std::ifstream in(kSource + "/assets/voice/" + l.file);
        std::string head;
        std::getline(in, head, '\t');
        if (l.prefix[0] != 0) {
            EXPECT_NE(head.find("native"), std::string::npos)
                << "the note asking a native speaker to read it";
        }
    }
}

TEST(VoiceLines, EachClipIsSpeechAsLongAsItsText) {
    for (const Language& l : kLanguages) {
        for (const auto& [index, text] : readLines(l.file)) {
            const std::string what = "voice/" + std::string(l.prefix) + std::to_string(index) + ".wav";
            SCOPED_TRACE(what + " \"" + text + "\"");
            TestWav w = TestWav::load(kAssets + "/" + what);
            ASSERT_TRUE(w.ok) << w.error;
            EXPECT_EQ(w.channels, 1);
            EXPECT_EQ(w.rate, 16000);
            EXPECT_EQ(w.bits, 16);
            const double seconds = double(w.samples.size()) / w.rate;
            ASSERT_GT(seconds, 0.3);
            EXPECT_LT(seconds, 6.0) << "too long for a small child";

            // The common level, the same in every language.
            double sum = 0, peak = 0;
            for (double v : w.samples) sum += v * v, peak = std::max(peak, std::abs(v));
            EXPECT_NEAR(toDb(std::sqrt(sum / double(w.samples.size()))), -18.0, 4.0);
            EXPECT_LT(peak, 0.99);

            // Speech: most 50 ms windows carry sound (within 35 dB of the loudest), and no pause inside
            // lasts longer than the build's 0.5 s (plus the fades into and out of it).
            const std::vector<double> windows = windowRms(w.samples, size_t(0.05 * w.rate));
            const double loudest = *std::max_element(windows.begin(), windows.end());
            int sounding = 0, quietRun = 0, longestQuiet = 0;
            for (double r : windows) {
                bool on = toDb(r) > toDb(loudest) - 35;
                sounding += on;
                quietRun = on ? 0 : quietRun + 1;
                longestQuiet = std::max(longestQuiet, quietRun);
            }
            EXPECT_GT(double(sounding) / double(windows.size()), 0.45) << "mostly silence";
            EXPECT_LE(longestQuiet * 0.05, 0.8) << "a long silence inside the line";

            // As long as its text: about 0.14 to 0.5 s a syllable. A line cut short, or a clip that speaks
            // only part of the text, falls below; a stuck or doubled one above.
            const int n = syllables(text);
            ASSERT_GT(n, 0);
            EXPECT_GE(seconds / n, 0.12) << n << " syllables in " << seconds << " s";
            EXPECT_LE(seconds / n, 0.55) << n << " syllables in " << seconds << " s";

            // Not cut: the last 30 ms is the voice's own fade, far below its loudest.
            std::vector<double> tail(w.samples.end() - std::ptrdiff_t(0.03 * w.rate), w.samples.end());
            EXPECT_LT(toDb(windowRms(tail, tail.size()).front()), toDb(loudest) - 30) << "ends mid-sound";
        }
    }
}

}  // namespace
