#include "legacy/ui/older_road.h"

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QWidget>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "calc/stored_checks.h"
#include "files/derived_figures.h"
#include "files/library.h"
#include "legacy/batch_files.h"
#include "legacy/combined_case.h"
#include "legacy/engine_input_file.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/section_marks.h"
#include "platform/beneath.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/prompter.h"
#include "platform/safe_name.h"
#include "technical/heat_balance.h"

namespace ovix {

namespace {

constexpr const char* kCheckAllData = "Please check all data";

std::string inProgramFolder(const OlderRoadContext& ctx, const std::string& relative) {
    return fs::join(ctx.programFolder, relative);
}

// A file of the road, `relative` to the program folder, replaced beneath it
// (no link leading out of it is followed); a write that fails is said and
// the road stops, so no program runs on an old file.
bool writeFile(const OlderRoadContext& ctx, const std::string& relative, const std::string& bytes) {
    const fs::Outcome o = fs::replaceBeneath({ctx.programFolder, "", relative}, bytes);
    if (o.ok()) return true;
    ctx.prompter.message("The file could not be written:\r" + inProgramFolder(ctx, relative) + "\r" + o.why,
                         MsgIcon::Critical);
    return false;
}

// Whether every file of `relative` (to the program folder) could be written
// beneath it: a name too long for the file system, a link leading out, or
// a file this user may not write, is said as writeFile says it, before any
// of them is written.
bool allWritable(const OlderRoadContext& ctx, const std::vector<std::string>& relative) {
    for (const std::string& r : relative) {
        const fs::Outcome o = fs::checkBeneath({ctx.programFolder, "", r});
        if (!o.refusesThePlace()) continue;
        ctx.prompter.message("The file could not be written:\r" + inProgramFolder(ctx, r) + "\r" + o.why,
                             MsgIcon::Critical);
        return false;
    }
    return true;
}

// Runs one command line of the road. A line the runner refused or a program
// that could not be started is named, and the road stops there: what
// follows would only work on what that step did not make.
bool run(const OlderRoadContext& ctx, const std::string& windowsPath) {
    const auto keepAlive = ctx.keepScreensAlive ? ctx.keepScreensAlive : [] { QCoreApplication::processEvents(); };
    const auto why = ShellAndWait(ctx.programFolder, "\"" + ctx.programFolder + windowsPath + "\"",
                                  [&](int pid) { process::waitUntilEnded(pid, keepAlive); });
    if (!why) return true;
    ctx.prompter.message("The external programs were stopped:\r" + *why, MsgIcon::Critical);
    return false;
}

// Whether a program left its end marker in the module folder.
bool markerLeft(const OlderRoadContext& ctx, const std::string& name) {
    const auto path = mapProgramPath(ctx.programFolder, ctx.programFolder + "\\EXEMODULE\\" + name);
    return path && fs::fileExists(*path);
}

// A name typed for the combined case, with ".dbf" added; nothing when the
// name cannot be a file name of the case folder (said so).
std::optional<std::string> askCaseName(const OlderRoadContext& ctx) {
    const std::string typed = ctx.prompter.input("Enter descriptive name for case file.");
    const std::string name = typed + ".dbf";
    if (auto problem = nameProblem(name, "A case file name")) {
        ctx.prompter.message("The case file cannot be named \"" + name + "\".\r" + *problem, MsgIcon::Warning);
        return std::nullopt;
    }
    return name;
}

void storeCombinedCase(const OlderRoadContext& ctx) {
    AppState& st = ctx.state;
    Prompter& p = ctx.prompter;
    if (st.ReadCaseMode == -1) st.CombinedCaseFileName = st.ReadCaseFileName;
    if (st.NewCaseMode) {
        if (p.message("Do you want to use default name for case file?", MsgButtons::YesNo, MsgIcon::Warning) ==
            MsgAnswer::Yes) {
            st.CombinedCaseFileName = defaultCombinedCaseName(st.libName(Facility::NPP), st.libName(Facility::Z2IZ),
                                                              st.libName(Facility::H2T));
        } else {
            const auto name = askCaseName(ctx);
            if (!name) return;
            st.CombinedCaseFileName = *name;
        }
    }
    if (st.CombinedCaseFileName.empty()) {
        p.message("No name is known for this case, so it cannot be stored in the older layout.", MsgIcon::Warning);
        return;
    }
    const std::string folder = inProgramFolder(ctx, "CaseFile");
    // A name chosen after declining to overwrite is tested like the first.
    while (fs::fileExists(fs::join(folder, st.CombinedCaseFileName))) {
        if (p.message("File already exist.\r\nDo you want to overwrite?", MsgButtons::YesNo, MsgIcon::Warning) ==
            MsgAnswer::Yes)
            break;
        if (p.message("Do you want to store in different file?", MsgButtons::YesNo, MsgIcon::Warning) !=
            MsgAnswer::Yes)
            return;
        const auto name = askCaseName(ctx);
        if (!name) return;
        st.CombinedCaseFileName = *name;
    }
    // The case and its facility data are written together or not at all,
    // as far as their names decide it: a case file is never left without
    // its facility data, nor beside those of an earlier case.
    const std::vector<Facility> withData{Facility::NPP, Facility::Z2IZ, Facility::H2T};
    std::vector<std::string> files{"CaseFile/" + st.CombinedCaseFileName};
    for (Facility f : withData) files.push_back("CaseFile/" + facilityDataFileName(st.CombinedCaseFileName, f));
    if (!allWritable(ctx, files)) return;
    if (!fs::folderExists(folder)) fs::makeFolderBeneath({ctx.programFolder, "", "CaseFile"});
    if (!writeFile(ctx, files[0], CombinedCaseBytes(ctx.model))) return;
    for (std::size_t i = 0; i < withData.size(); ++i)
        if (!writeFile(ctx, files[i + 1], FacilityDataBytes(ctx.model, withData[i]))) return;
}

}  // namespace

void ExecuteExternalModules(const OlderRoadContext& ctx) {
    CaseModel& m = ctx.model;
    AppState& st = ctx.state;
    Prompter& p = ctx.prompter;

    // As for the estimate: data a library file never gave are said first.
    if (RefuseDataNotReadNow(m, st, p)) return;
    st.NotStoredAbort = false;
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) CheckStored(m, f, p, st);
    // A storage that takes part goes into the hydrogen program's input as
    // well. Its flags are not checked on this road, but a section a failed
    // read never reached, or whose library file could not be read, holds
    // only defaults.
    if (m.takesPart(Facility::H2S))
        for (CaseSection s : NotReadSectionsToName(m, Facility::H2S))
            WarnDetailsNotStored(p, st, tag(Facility::H2S), NotStoredGroupName(s));
    if (st.NotStoredAbort) return;
    // As for the estimate: no input is written from a figure its inputs left behind.
    if (auto fault = FollowDerivedFigures(m)) {
        SayDerivedRefusal(p, *fault);
        return;
    }

    // As for the estimate, only a ticked generation plant that takes its
    // heat from the NPP needs the NPP's heat, weighed as the estimate and
    // the technical details weigh it: an equal balance passes.
    const bool coLocated = m.techZ2IZ.Location == 0;
    if (PlantDrawsOnNpp(m)) {
        const EnergyBalance heat = HeatBalanceOfCase(m);
        if (!heat.holds()) {
            p.message("Total thermal energy required for hydrogen generation and storage (" +
                          signedText(heat.drawn.value()) +
                          " MWth)\rexceeds thermal energy generated by nuclear power plants (" +
                          signedText(heat.given.value()) +
                          " MWth)\r\rPlease check the Technical Details of nuclear power plant and " +
                          " hydrogen generation and storage plant",
                      MsgButtons::Ok, MsgIcon::None, "Warning message .....");
            return;
        }
    }

    // Every input file is formed before any is written, so a refused one
    // leaves no file of this road beside those of an earlier one.
    std::optional<std::string> npp;
    if (coLocated) {
        npp = EngineInputFileNPP(m, p);
        if (!npp) return;
    }
    const auto h2a = EngineInputFileH2A(m, p);
    if (!h2a) return;
    const auto h2b = EngineInputFileH2B(m, p);
    if (!h2b) return;
    if (coLocated && !writeFile(ctx, "inp_NPP.txt", *npp)) return;
    if (!writeFile(ctx, "inp_H2.txt", *h2a + *h2b)) return;

    const ExeModulePath exe = SetExeModulePath(ctx.programFolder);
    const std::string P = ctx.programFolder;
    if (coLocated) {
        if (!writeFile(ctx, "EXEMODULE/N.BAT", batchFileN(P, exe))) return;
        if (!run(ctx, "\\EXEMODULE\\N.BAT")) return;
        if (!markerLeft(ctx, "End_of_NPP_exe.txt")) {
            p.message(kCheckAllData, MsgIcon::Information);
            return;
        }
        p.message("Execution for Nuclear Power Plant is completed", MsgIcon::Information);
    }
    if (!writeFile(ctx, "EXEMODULE/H.BAT", batchFileH(P, exe))) return;
    if (!run(ctx, "\\EXEMODULE\\H.BAT")) return;
    if (!markerLeft(ctx, "End_of_HGP_exe.txt")) {
        p.message(kCheckAllData, MsgIcon::Information);
        return;
    }
    p.message("Execution for hydrogen generation, \rstorage and transportation is completed", MsgIcon::Information);

    if (!writeFile(ctx, "Post/POST.BAT", batchFilePost(P))) return;
    if (!run(ctx, "\\Post\\Post.BAT")) return;
    if (ctx.mainWindow) ctx.mainWindow->setEnabled(false);
    const bool postRan = run(ctx, "\\Post\\OVIX_Post.exe");
    if (ctx.mainWindow) ctx.mainWindow->setEnabled(true);
    if (!postRan) return;
    if (!writeFile(ctx, "Post/CleanFiles.BAT", batchFileClean(P))) return;
    if (!run(ctx, "\\Post\\CleanFiles.BAT")) return;

    if (p.message("Do you want to store this case", MsgButtons::YesNo, MsgIcon::Information, "Store case file") !=
        MsgAnswer::Yes)
        return;
    storeCombinedCase(ctx);
}

}  // namespace ovix
