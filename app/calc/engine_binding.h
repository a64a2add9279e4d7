#pragma once
// How the run reaches the four levelised-cost engines. The run talks to an
// EngineBinding; the program's binding loads each engine library from the
// program folder the first time its routine is called and keeps it for the
// rest of the process, so a case that never reaches an engine never needs
// its library. Tests put stand-ins in its place.

#include <string>
#include <string_view>

#include "engine_abi.h"
#include "model/facility.h"

namespace ovix {

enum class EngineKind { Levnuc, Levgen, Levsto, Levtrn };

// The trace file an engine's last call could not write, and why (empty
// where the library does not say); no file when it wrote it.
struct EngineTraceFault {
    std::string file;
    std::string why;
};

// The engine that computes a facility's costs.
constexpr EngineKind engineFor(Facility f) {
    switch (f) {
        case Facility::NPP: return EngineKind::Levnuc;
        case Facility::Z2IZ: return EngineKind::Levgen;
        case Facility::H2S: return EngineKind::Levsto;
        case Facility::H2T: return EngineKind::Levtrn;
    }
    return EngineKind::Levnuc;
}

// "levnuc" ...: the routine's name, which is also the library's.
std::string_view engineRoutineName(EngineKind e);
// "liblevnuc.so" ...
std::string_view engineLibraryFileName(EngineKind e);
// "levnuc_refusal" ...: the library's routine that tells why its engine's
// last call computed nothing.
std::string_view engineRefusalRoutineName(EngineKind e);
// "levnuc_trace_fault" ...: the library's routine that names the trace file
// its engine's last call could not write, and why.
std::string_view engineTraceFaultRoutineName(EngineKind e);

class EngineBinding {
public:
    virtual ~EngineBinding() = default;

    // Each call binds the routine first if it is not bound yet. When it
    // cannot be bound nothing is called, the result is false and `error`
    // holds a message for the user naming the library or routine.
    virtual bool callLevnuc(const engine::NppEngineArgs& args, std::string& error) = 0;
    // `e` is one of the three hydrogen engines.
    virtual bool callH2Engine(EngineKind e, const engine::H2EngineArgs& args, std::string& error) = 0;
    // Why the engine's last call computed nothing (its results are then all
    // 0), for the user; empty when it computed. An engine that refuses
    // nothing may keep this default.
    virtual std::string lastRefusal(EngineKind) const { return {}; }
    // The trace file the engine's last call could not write and why (its
    // results stand); no file when it wrote it. An engine without a trace
    // of its own may keep this default.
    virtual EngineTraceFault lastTraceFault(EngineKind) const { return {}; }
};

// The program's binding: <program folder>/lib<name>.so, opened by absolute
// path. An engine is bound with its refusal routine, so no engine is ever
// called whose refusal the run could not learn; its trace fault routine is
// bound where the library has one (a library built before it lacks it). A library stays loaded once
// opened (it is never closed); a library or routine that could not be bound
// is tried again at the next call, so a user who puts the missing file in
// place need not restart.
class LibraryEngineBinding : public EngineBinding {
public:
    explicit LibraryEngineBinding(std::string programFolder);

    bool callLevnuc(const engine::NppEngineArgs& args, std::string& error) override;
    bool callH2Engine(EngineKind e, const engine::H2EngineArgs& args, std::string& error) override;
    std::string lastRefusal(EngineKind e) const override;
    EngineTraceFault lastTraceFault(EngineKind e) const override;

    // True once the engine's routines have been bound.
    bool isBound(EngineKind e) const;

private:
    void* bind(EngineKind e, std::string& error);

    std::string folder_;
    void* routines_[4] = {nullptr, nullptr, nullptr, nullptr};
    EngineRefusalFn refusals_[4] = {nullptr, nullptr, nullptr, nullptr};
    EngineTraceFaultFn traceFaults_[4] = {nullptr, nullptr, nullptr, nullptr};
};

}  // namespace ovix
