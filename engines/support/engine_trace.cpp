/*
 * Gathers the records of one call in a single string and writes them out when the object is
 * destroyed. The public record methods format their values and end in line(), which adds the line
 * feed. Whether the writing worked is known only after the destructor has run, so the fault text
 * belongs to the caller.
 */
#include "support/engine_trace.h"

#include <charconv>
#include <ctime>

#include "support/trace_open.h"

namespace ovix::engine {

// Without a format argument to_chars gives the shortest text that reads back as the same float,
// whatever the locale: 0.1f becomes "0.1", and 3.0f becomes "3", then "3.0". The "n" in the search
// set keeps "nan" and "inf" from getting a decimal point.
std::string formatReal(float value) {
    char buf[48];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, ec == std::errc() ? end : buf);
    // A real keeps its decimal point so it reads as a real beside the integers.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

std::string formatInt(int32_t value) { return std::to_string(value); }

std::string timeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return "00:00:00";
    char buf[16];
    // strftime returns the length without the terminator, which is 8 for hh:mm:ss.
    if (std::strftime(buf, sizeof buf, "%H:%M:%S", &local) != 8) return "00:00:00";
    return buf;
}

EngineTrace::EngineTrace(const std::string& fileName, std::string& fault) : fileName_(fileName), fault_(fault) {
    text_.reserve(8192);
}

// The results never depend on the trace: a failure is only named.
EngineTrace::~EngineTrace() {
    const std::string why = writeTraceFile(fileName_, text_);
    fault_ = why.empty() ? std::string() : fileName_ + '\n' + why;
}

void EngineTrace::line(std::string_view s) {
    text_.append(s);
    text_.push_back('\n');
}

void EngineTrace::head() { line("From Kalkyon DLL" + timeOfDay()); }
void EngineTrace::text(std::string_view s) { line(s); }
void EngineTrace::empty() { line(""); }
void EngineTrace::value(float v) { line(formatReal(v)); }
void EngineTrace::value(int32_t v) { line(formatInt(v)); }

void EngineTrace::labelled(std::string_view label, float v) { line(std::string(label) + ' ' + formatReal(v)); }
void EngineTrace::labelled(std::string_view label, int32_t v) { line(std::string(label) + ' ' + formatInt(v)); }

void EngineTrace::labelledTwice(std::string_view label, float v) {
    line(std::string(label) + ' ' + formatReal(v) + ' ' + formatReal(v));
}

void EngineTrace::twice(float v) { line(formatReal(v) + ' ' + formatReal(v)); }

// The count is tested before the cast, since a negative one would become a huge length. An array
// over the limit is left out whole, not cut short: 201 elements against a limit of 200 give no
// record.
void EngineTrace::series(const float* first, int64_t count, int64_t limit) {
    if (count <= 0 || count > limit) return;
    series(std::span<const float>(first, static_cast<std::size_t>(count)));
}

// Kept apart from the float overload so that the elements are written as integers, 40 as "40" and
// not "40.0".
void EngineTrace::series(const int32_t* first, int64_t count, int64_t limit) {
    if (count <= 0 || count > limit) return;
    for (int64_t k = 0; k < count; ++k) value(first[k]);
}

void EngineTrace::series(std::span<const float> values) {
    for (float v : values) value(v);
}

}  // namespace ovix::engine
