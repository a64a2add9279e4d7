#pragma once
// The engines' trace file: a text file in the current folder, rewritten by every
// call, one record per line. The records are gathered in memory and written at
// the end of the call in one write. Numbers are written in a plain decimal form
// (integers as integers, reals always with a decimal point or an exponent).
// The file is written as writeTraceFile writes it (no link leading out of the
// current folder, no block, a new file put in place of a regular one or of
// none, so no other name of the old file changes). A trace that cannot be
// written leaves the results as they are; its name and why are kept for the
// library to tell the program.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ovix::engine {

std::string formatReal(float value);
std::string formatInt(int32_t value);
// The local time of day as hh:mm:ss.
std::string timeOfDay();

class EngineTrace {
public:
    // `fault` outlives the trace: when the records cannot be written it is
    // set to the file's name, a line feed and why (as <name>_trace_fault
    // gives it), and emptied when they are.
    EngineTrace(const std::string& fileName, std::string& fault);
    // Writes the gathered records.
    ~EngineTrace();
    EngineTrace(const EngineTrace&) = delete;
    EngineTrace& operator=(const EngineTrace&) = delete;

    // "From Kalkyon DLL" directly followed by the time of day.
    void head();
    void text(std::string_view line);
    void empty();
    void value(float v);
    void value(int32_t v);
    void labelled(std::string_view label, float v);
    void labelled(std::string_view label, int32_t v);
    void labelledTwice(std::string_view label, float v);
    void twice(float v);
    // One record per element; nothing when the count is 0 or less, or beyond
    // the limit (the caller's array is then not trusted to hold that many).
    void series(const float* first, int64_t count, int64_t limit);
    void series(const int32_t* first, int64_t count, int64_t limit);
    void series(std::span<const float> values);

private:
    void line(std::string_view s);
    std::string fileName_;
    std::string& fault_;
    std::string text_;
};

}  // namespace ovix::engine
