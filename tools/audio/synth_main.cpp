// rs_synth: renders sound recipes to WAV, brings recorded clips to the common level, and measures clips.
//   rs_synth render <recipe.txt> <out.wav> [--rate <Hz>]     rate for a recipe without a samplerate line
//   rs_synth normalise <in.wav> <out.wav> [--rate <Hz>] [--level <dBFS>] [--max-pause <s>]
//   rs_synth measure <file.wav>...
//   rs_synth frames <file.wav> [seconds a frame]   level and pitch over time

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "tools/audio/clip_analysis.h"
#include "tools/audio/loudness.h"
#include "tools/audio/recipe_parser.h"
#include "tools/audio/resampler.h"
#include "tools/audio/synthesizer.h"
#include "tools/audio/wav_file.h"

namespace {

// Returns the exit code 2 so that callers can write `return usage()`. A malformed command line
// therefore ends with 2, while a command that was understood but failed ends with 1.
int usage() {
    std::fprintf(stderr,
                 "usage: rs_synth render <recipe.txt> <out.wav> [--rate <Hz>]\n"
                 "       rs_synth normalise <in.wav> <out.wav> [--rate <Hz>] [--level <dBFS>]\n"
                 "                          [--max-pause <s>]\n"
                 "       rs_synth measure <file.wav>...\n"
                 "       rs_synth frames <file.wav> [seconds a frame]\n");
    return 2;
}

// An unset field means the flag was not given, and the command picks its own fallback. A missing
// rate becomes kDefaultRate for render but the input's own rate for normalise, and a missing
// maxPause skips pause shortening altogether.
struct Flags {
    std::optional<int> rate;
    std::optional<double> level;
    std::optional<double> maxPause;
};

// Reads the --rate flag, and for normalise --level and --max-pause, after the two file arguments; nullopt
// on anything else.
std::optional<Flags> parseFlags(int argc, char** argv, int first, bool allowLevel) {
    Flags f;
    // Flags come in name and value pairs, hence the step of two. When a flag is repeated, the last
    // value wins.
    for (int i = first; i < argc; i += 2) {
        std::string k = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        char* end = nullptr;
        if (k == "--rate") {
            long r = std::strtol(argv[i + 1], &end, 10);
            // A non-zero `*end` means text was left over, so "22050Hz" is refused. An empty value
            // parses as 0 and fails the range test instead.
            if (*end != 0 || r < WavFile::kMinRate || r > WavFile::kMaxRate) {
                std::fprintf(stderr, "rs_synth: --rate takes a whole number of Hz from %d to %d, not '%s'\n",
                             WavFile::kMinRate, WavFile::kMaxRate, argv[i + 1]);
                return std::nullopt;
            }
            f.rate = int(r);
        } else if (k == "--level" && allowLevel) {
            double l = std::strtod(argv[i + 1], &end);
            // The range is written as a negated test because strtod accepts "nan", which fails
            // both comparisons and so is rejected here. The pause check below relies on the same
            // form.
            if (*end != 0 || !(l < 0 && l >= -60)) {
                std::fprintf(stderr, "rs_synth: --level runs from -60 to below 0 dBFS, not '%s'\n",
                             argv[i + 1]);
                return std::nullopt;
            }
            f.level = l;
        } else if (k == "--max-pause" && allowLevel) {
            double p = std::strtod(argv[i + 1], &end);
            if (*end != 0 || !(p >= 0.05 && p <= 5)) {
                std::fprintf(stderr, "rs_synth: --max-pause runs from 0.05 to 5 seconds, not '%s'\n",
                             argv[i + 1]);
                return std::nullopt;
            }
            f.maxPause = p;
        } else {
            // Unknown flags land here, and so do --level and --max-pause when the command is
            // render.
            return std::nullopt;
        }
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    // Every command needs at least one argument after its name, so argv[2] can be read below
    // without another check.
    if (argc < 3) return usage();
    std::string command = argv[1];
    try {
        if (command == "render" && argc >= 4) {
            auto flags = parseFlags(argc, argv, 4, false);
            if (!flags) return usage();
            // The flag only supplies the parser's default, so a `samplerate` line in the recipe
            // wins over it. The file is then written at recipe.sampleRate, not at the flag's
            // value.
            Recipe recipe = RecipeParser::parseFile(argv[2], flags->rate.value_or(WavFile::kDefaultRate));
            WavFile::write(argv[3], Synthesizer::renderNormalised(recipe), recipe.sampleRate);
        } else if (command == "normalise" && argc >= 4) {
            auto flags = parseFlags(argc, argv, 4, true);
            if (!flags) return usage();
            int rate = 0;
            std::vector<float> s = WavFile::read(argv[2], &rate);
            // parseFlags has already bounded a requested rate, so this check covers the file's own
            // rate, which also becomes the output rate when no flag is given.
            if (rate < WavFile::kMinRate || rate > WavFile::kMaxRate) {
                std::fprintf(stderr, "rs_synth: %s: sample rate %d Hz is out of range\n", argv[2], rate);
                return 1;
            }
            if (s.empty() || Loudness::peak(s) == 0) {
                std::fprintf(stderr, "rs_synth: %s: the clip is silent\n", argv[2]);
                return 1;
            }
            int outRate = flags->rate.value_or(rate);
            // Trimming and pause shortening run before the conversion and so take the input rate,
            // while the later steps take outRate. Levelling comes last because resampling and
            // fading both change sample values, and the level and peak must hold for what is
            // written.
            Loudness::trimSilence(s, 0.05, rate);
            if (flags->maxPause) Loudness::shortenPauses(s, *flags->maxPause, rate);
            s = Resampler::convert(s, rate, outRate);
            Loudness::fadeEdges(s, 0.005, outRate);
            Loudness::normalise(s, flags->level.value_or(Loudness::kTargetDb), LevelRule::Whole,
                                Loudness::kPeakDb, outRate);
            WavFile::write(argv[3], s, outRate);
        } else if (command == "measure") {
            // Files are measured in turn, so one that cannot be read throws and ends the run after
            // the earlier results have been printed.
            for (int i = 2; i < argc; ++i) {
                int rate = 0;
                std::vector<float> s = WavFile::read(argv[i], &rate);
                std::printf("%s: %d Hz %s\n", argv[i], rate, ClipAnalysis::of(s, rate).describe().c_str());
            }
        } else if (command == "frames" && (argc == 3 || argc == 4)) {
            int rate = 0;
            std::vector<float> s = WavFile::read(argv[2], &rate);
            // atof gives 0 for text that is not a number, which the next check turns into the
            // usage message.
            double step = argc == 4 ? std::atof(argv[3]) : 0.1;
            if (step <= 0.001 || rate <= 0) return usage();
            size_t n = size_t(step * rate);
            for (size_t at = 0; at < s.size(); at += n) {
                // The end is clamped, so the last frame may be shorter: 5000 samples at 22050 Hz
                // with the default 0.1 s step give frames of 2205, 2205 and 590 samples.
                std::vector<float> frame(s.begin() + std::ptrdiff_t(at),
                                         s.begin() + std::ptrdiff_t(std::min(s.size(), at + n)));
                ClipAnalysis a = ClipAnalysis::of(frame, rate);
                std::printf("%6.2fs  rms %6.1fdB  peak %.3f  dom %5.0fHz  centroid %5.0fHz\n",
                            double(at) / rate, a.rmsDb, a.peak, a.dominantHz, a.centroidHz);
            }
        } else {
            // A known command with the wrong number of arguments also ends up here, such as render
            // without an output path.
            return usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rs_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
