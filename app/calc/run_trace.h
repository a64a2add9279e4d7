#pragma once
// The run traces: after each engine call, a text record of what the program
// held for that engine and of the results it kept, one file per facility in
// the program folder ("out_NPP.txt", "out_Z2IZ.txt", "out_H2S.txt",
// "out_H2T.txt"), replaced by every run that calls that engine. Nothing reads
// them back; they let a user check a run by hand beside the engines' own
// traces. Values are those held when the trace is written: rates as entered,
// per-unit quantities where the case keeps them per unit, the engine arrays
// of the call's input record as the builder filled them.

#include <string>

#include "calc/engine_input.h"
#include "model/case_model.h"

namespace ovix {

// "out_NPP.txt" ...
std::string runTraceFileName(Facility f);

// The trace's text (section text format, CR LF line ends) after the engine
// call of `in`. The schedule years must lie within the model's tables, as
// the run checks before it calls any engine.
std::string RunTraceText(const CaseModel& m, const NppEngineInput& in);
std::string RunTraceText(const CaseModel& m, const H2EngineInput& in);

// Writes the trace into the program folder as plain output (one write, no
// sync): the earlier file's name is removed and a new file made under it,
// so another name of the earlier file (a hard link) keeps its bytes. Nothing
// but a regular file under the name is replaced, and no link leading out of
// the program folder is followed. False with a reason in `error`, naming the
// file, when it cannot be written, and the system's reason (errno; 0 when it
// gave none) in `errorNumber`.
template <class Input>
bool WriteRunTrace(const CaseModel& m, const Input& in, const std::string& programFolder, std::string& error,
                   int* errorNumber = nullptr);

}  // namespace ovix
