/*
 * Builds each trace record in memory as a JSON object and writes it as one line. A Line opens the
 * object in its constructor, gains fields through chained calls, and is written out by its
 * destructor. With no file open these steps do nothing, so callers need no check of their own.
 * Write failures are remembered and reported by close().
 */
#include "trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/printable.h"

#include "engine/core/time.h"

Trace::~Trace() {
    // Covers a trace that close() has not ended; close() clears the pointer, so the file isn't
    // closed twice.
    if (file_) std::fclose(file_);
}

bool Trace::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the trace file " + eng::printable(path) + " (" + std::strerror(errno) + ")";
        return false;
    }
    path_ = path;
    return true;
}

bool Trace::close(std::string& error) {
    if (!file_) return true;
    const bool closed = std::fclose(file_) == 0;
    // Cleared even when fclose failed, because the stream may not be used again either way.
    file_ = nullptr;
    if (lost_ || !closed) {
        error = "the trace file " + eng::printable(path_) + " is incomplete: a write failed";
        return false;
    }
    return true;
}

void Trace::appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

Trace::Line::Line(Trace& t, std::string_view kind) : trace_(t) {
    if (!trace_.enabled()) return;
    text_ = "{";
    // Rounded to milliseconds: 1.23456 is written as 1.235.
    num("t", std::round(eng::Time::unscaledTime() * 1000.0) / 1000.0);
    str("kind", kind);
}

Trace::Line::~Line() {
    if (!trace_.enabled()) return;
    text_ += "}\n";
    // Flushed per line so finished lines survive a crash. A destructor can't return an error,
    // hence the flag.
    if (std::fputs(text_.c_str(), trace_.file_) < 0 || std::fflush(trace_.file_) != 0) trace_.lost_ = true;
}

void Trace::Line::keyOf(std::string_view key) {
    // Only the opening brace is there before the first key, so that key gets no comma.
    if (text_.size() > 1) text_ += ',';
    appendQuoted(text_, key);
    text_ += ':';
}

void Trace::Line::quote(std::string_view s) {
    appendQuoted(text_, s);
}

Trace::Line& Trace::Line::str(std::string_view key, std::string_view value) {
    if (!trace_.enabled()) return *this;
    keyOf(key);
    quote(value);
    return *this;
}

Trace::Line& Trace::Line::num(std::string_view key, double value) {
    if (!trace_.enabled()) return *this;
    keyOf(key);
    char buf[40];
    // Ten significant digits print any 32-bit integer in full, without an exponent.
    std::snprintf(buf, sizeof buf, "%.10g", value);
    text_ += buf;
    return *this;
}

Trace::Line& Trace::Line::boolean(std::string_view key, bool value) {
    if (!trace_.enabled()) return *this;
    keyOf(key);
    text_ += value ? "true" : "false";
    return *this;
}
