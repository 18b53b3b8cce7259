// rs_synth: renders sound recipes to WAV, brings recorded clips to the common level, and measures clips.
//   rs_synth render <recipe.txt> <out.wav>
//   rs_synth normalise <in.wav> <out.wav> [level dBFS]
//   rs_synth measure <file.wav>...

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
                 "       rs_synth measure <file.wav>...\n");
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
            Loudness::normalise(s, level, LevelRule::Whole, Loudness::kPeakDb);
            WavFile::write(argv[3], s);
        } else if (command == "measure") {
            for (int i = 2; i < argc; ++i) {
                std::vector<float> s = WavFile::read(argv[i]);
                std::printf("%s: %s\n", argv[i], ClipAnalysis::of(s).describe().c_str());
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
