#pragma once
// The older calculation road: the case handed to outside programs through
// input files and batch files in place of the engine libraries, and the
// combined case stored afterwards. Only the hidden menu entry
// "C&alculate H2 Cost" starts it.

#include <functional>
#include <string>

class QWidget;

namespace ovix {

struct AppState;
struct CaseModel;
class Prompter;

struct OlderRoadContext {
    CaseModel& model;
    AppState& state;
    Prompter& prompter;
    const std::string& programFolder;
    // Disabled while the post-processor runs; may be null.
    QWidget* mainWindow = nullptr;
    // Called between polls while a program runs, so the screens keep
    // answering; processes the application's events when not set.
    std::function<void()> keepScreensAlive;
};

void ExecuteExternalModules(const OlderRoadContext& ctx);

}  // namespace ovix
