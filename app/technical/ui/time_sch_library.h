#pragma once
// The library files of the time-schedule screen's update buttons: the
// time-schedule file of a facility's current library entry
// ("<name>_TSNPP.dbf", "<name>_TSH2GP.dbf", "<name>_TSH2T.dbf") and its
// facility-data file ("<name>_FD.dbf"). No widgets: the caller hands over how
// to ask and how to capture its screen.

#include <functional>

#include "files/library.h"

namespace ovix {

// Checks the library name (refused names are said so and nothing is
// touched), asks before replacing an existing time-schedule file (No: neither
// file is written, nothing is captured), runs `capture` (false stops here:
// nothing is written), then writes the facility's time-schedule file and its
// facility-data file, each through a temporary file. A failed write is said
// so. The library folder is not created here; without it the writes fail.
LibraryWriteResult UpdateTimeSchDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                         const YesNoQuestion& ask, const std::function<bool()>& capture);

}  // namespace ovix
