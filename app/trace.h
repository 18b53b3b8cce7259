#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes one JSON object a line (--trace): what happened and when, in game seconds since launch.
class Trace {
  public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // False (with a reason) when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    bool enabled() const { return file_ != nullptr; }
    // Closes the file; false (with a reason) when any line failed to reach it or the close failed.
    // Without a file, true.
    bool close(std::string& error);

    // A line builder: Trace::Line(trace, "scene").num("index", 7).str("name", "Loading").
    class Line {
      public:
        Line(Trace& t, std::string_view kind);
        ~Line();
        Line& str(std::string_view key, std::string_view value);
        Line& num(std::string_view key, double value);
        Line& boolean(std::string_view key, bool value);
        // An array of strings.
        template <class It>
        Line& strings(std::string_view key, It begin, It end) {
            if (!trace_.enabled()) return *this;
            keyOf(key);
            text_ += '[';
            for (It i = begin; i != end; ++i) {
                if (i != begin) text_ += ',';
                quote(*i);
            }
            text_ += ']';
            return *this;
        }

      private:
        void keyOf(std::string_view key);
        void quote(std::string_view s);
        Trace& trace_;
        std::string text_;
    };

    // JSON string escaping, shared with the runner's dump.
    static void appendQuoted(std::string& out, std::string_view s);

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool lost_ = false;  // a line's write or flush failed
};
