// rs_synth: renders sound recipes to WAV, brings recorded clips to the common level, and measures clips.
//   rs_synth render <recipe.txt> <out.wav>
//   rs_synth normalise <in.wav> <out.wav> [level dBFS]
//   rs_synth measure <file.wav>...
//   rs_synth frames <file.wav> [seconds a frame]   level and pitch over time

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/audio/clip_analysis.h"
#include "tools/audio/loudness.h"
#include "tools/audio/recipe_parser.h"
#include "tools/audio/synthesizer.h"
#include "tools/audio/wav_file.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: rs_synth render <recipe.txt> <out.wav>\n"
                 "       rs_synth normalise <in.wav> <out.wav> [level dBFS]\n"
                 "       rs_synth measure <file.wav>...\n"
                 "       rs_synth frames <file.wav> [seconds a frame]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string command = argv[1];
    try {
        if (command == "render" && argc == 4) {
            Recipe recipe = RecipeParser::parseFile(argv[2]);
            WavFile::write(argv[3], Synthesizer::renderNormalised(recipe));
        } else if (command == "normalise" && (argc == 4 || argc == 5)) {
            int rate = 0;
            std::vector<float> s = WavFile::read(argv[2], &rate);
            if (rate != WavFile::kSampleRate) {
                std::fprintf(stderr, "rs_synth: %s: sample rate %d, expected %d\n", argv[2], rate,
                             WavFile::kSampleRate);
                return 1;
            }
            if (s.empty() || Loudness::peak(s) == 0) {
                std::fprintf(stderr, "rs_synth: %s: the clip is silent\n", argv[2]);
                return 1;
            }
            double level = argc == 5 ? std::atof(argv[4]) : Loudness::kTargetDb;
            Loudness::trimSilence(s, 0.05);
            Loudness::fadeEdges(s, 0.005);
            Loudness::normalise(s, level, LevelRule::Whole, Loudness::kPeakDb);
            WavFile::write(argv[3], s);
        } else if (command == "measure") {
            for (int i = 2; i < argc; ++i) {
                std::vector<float> s = WavFile::read(argv[i]);
                std::printf("%s: %s\n", argv[i], ClipAnalysis::of(s).describe().c_str());
            }
        } else if (command == "frames" && (argc == 3 || argc == 4)) {
            std::vector<float> s = WavFile::read(argv[2]);
            double step = argc == 4 ? std::atof(argv[3]) : 0.1;
            if (step <= 0.001) return usage();
            size_t n = size_t(step * WavFile::kSampleRate);
            for (size_t at = 0; at < s.size(); at += n) {
                std::vector<float> frame(s.begin() + std::ptrdiff_t(at),
                                         s.begin() + std::ptrdiff_t(std::min(s.size(), at + n)));
                ClipAnalysis a = ClipAnalysis::of(frame);
                std::printf("%6.2fs  rms %6.1fdB  peak %.3f  dom %5.0fHz  centroid %5.0fHz\n",
                            double(at) / WavFile::kSampleRate, a.rmsDb, a.peak, a.dominantHz, a.centroidHz);
            }
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rs_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
