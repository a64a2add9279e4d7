/*
 * Loads the engine libraries on demand and calls their routines. A call first goes through bind,
 * which opens the library, looks up the engine's routine with its refusal and trace fault
 * routines, and stores the addresses in arrays indexed by EngineKind. Later calls find the stored
 * address and skip the loading. lastRefusal and lastTraceFault call the stored helper routines, so
 * they give empty texts until the engine is bound.
 */
#include "calc/engine_binding.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/beneath.h"
#include "platform/file_system.h"

namespace ovix {

// With no default case, a compiler can warn of a missing enumerator; the final return serves only
// values outside the enumeration. The three lookups below work alike.
std::string_view engineRoutineName(EngineKind e) {
    switch (e) {
        case EngineKind::Levnuc: return engine::kLevnucSymbol;
        case EngineKind::Levgen: return engine::kLevgenSymbol;
        case EngineKind::Levsto: return engine::kLevstoSymbol;
        case EngineKind::Levtrn: return engine::kLevtrnSymbol;
    }
    return engine::kLevnucSymbol;
}

std::string_view engineLibraryFileName(EngineKind e) {
    switch (e) {
        case EngineKind::Levnuc: return engine::kLevnucLibrary;
        case EngineKind::Levgen: return engine::kLevgenLibrary;
        case EngineKind::Levsto: return engine::kLevstoLibrary;
        case EngineKind::Levtrn: return engine::kLevtrnLibrary;
    }
    return engine::kLevnucLibrary;
}

std::string_view engineRefusalRoutineName(EngineKind e) {
    switch (e) {
        case EngineKind::Levnuc: return engine::kLevnucRefusalSymbol;
        case EngineKind::Levgen: return engine::kLevgenRefusalSymbol;
        case EngineKind::Levsto: return engine::kLevstoRefusalSymbol;
        case EngineKind::Levtrn: return engine::kLevtrnRefusalSymbol;
    }
    return engine::kLevnucRefusalSymbol;
}

std::string_view engineTraceFaultRoutineName(EngineKind e) {
    switch (e) {
        case EngineKind::Levnuc: return engine::kLevnucTraceFaultSymbol;
        case EngineKind::Levgen: return engine::kLevgenTraceFaultSymbol;
        case EngineKind::Levsto: return engine::kLevstoTraceFaultSymbol;
        case EngineKind::Levtrn: return engine::kLevtrnTraceFaultSymbol;
    }
    return engine::kLevnucTraceFaultSymbol;
}

namespace {

// A routine of the library's text as a string; empty for none.
std::string textOf(const char* (*routine)()) {
    // Covers a routine not bound yet or absent from its library; calling through the null pointer
    // would crash.
    if (!routine) return {};
    const char* text = routine();
    return text ? std::string(text) : std::string();
}

// The library's path made absolute, so that dlopen never searches for it.
std::string libraryPath(const std::string& folder, EngineKind e) {
    const std::string path = fs::join(folder, std::string(engineLibraryFileName(e)));
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

// dlerror hands out a message once and may reuse its buffer at a later loader call, so the text is
// copied at once.
std::string lastLoaderError() {
    const char* why = dlerror();
    return why ? std::string(why) : std::string();
}

}  // namespace

LibraryEngineBinding::LibraryEngineBinding(std::string programFolder) : folder_(std::move(programFolder)) {}

bool LibraryEngineBinding::isBound(EngineKind e) const { return routines_[static_cast<int>(e)] != nullptr; }

void* LibraryEngineBinding::bind(EngineKind e, std::string& error) {
    void*& routine = routines_[static_cast<int>(e)];
    if (routine) return routine;

    const std::string library(engineLibraryFileName(e));
    const std::string name(engineRoutineName(e));
    const std::string path = libraryPath(folder_, e);
    // Drops any message left by an earlier loader call, so that the one read after a failure
    // belongs to this dlopen. RTLD_NOW makes unresolved functions fail here instead of in the
    // middle of a calculation.
    dlerror();
    // Opening an already open library only raises its count; the handle is
    // kept for the life of the process either way.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const std::string why = lastLoaderError();
        error = "The calculation library \"" + library + "\" could not be loaded from" + "\r" + folder_ +
                (why.empty() ? std::string() : "\r" + why) + "\r\rThe calculation is stopped.";
        return nullptr;
    }
    auto lookUp = [&](const std::string& symbolName) -> void* {
        dlerror();
        void* symbol = dlsym(handle, symbolName.c_str());
        if (!symbol) {
            error = "The calculation library \"" + library + "\" in" + "\r" + folder_ + "\rhas no routine \"" +
                    symbolName + "\".\r\rThe calculation is stopped.";
        }
        return symbol;
    };
    void* symbol = lookUp(name);
    if (!symbol) return nullptr;
    // Looked up before anything is stored: a library without its refusal routine leaves the engine
    // unbound, so it is not called and the next call tries again.
    void* refusal = lookUp(std::string(engineRefusalRoutineName(e)));
    if (!refusal) return nullptr;
    refusals_[static_cast<int>(e)] = reinterpret_cast<EngineRefusalFn>(refusal);
    // Optional: an older library computes as well, its trace failures unseen.
    traceFaults_[static_cast<int>(e)] =
        reinterpret_cast<EngineTraceFaultFn>(dlsym(handle, std::string(engineTraceFaultRoutineName(e)).c_str()));
    // Set last, because isBound and the early return above look at this slot alone: once it is
    // filled, the refusal routine is known to be there.
    routine = symbol;
    return routine;
}

std::string LibraryEngineBinding::lastRefusal(EngineKind e) const { return textOf(refusals_[static_cast<int>(e)]); }

EngineTraceFault LibraryEngineBinding::lastTraceFault(EngineKind e) const {
    // The file's name, then after a line feed why; an older library gives
    // the name alone.
    const std::string text = textOf(traceFaults_[static_cast<int>(e)]);
    // A text of "a.txt", a line feed and "disk full" gives file "a.txt" and why "disk full". Later
    // line feeds stay in the reason, and an empty text gives two empty fields, meaning no fault.
    const auto feed = text.find('\n');
    if (feed == std::string::npos) return {text, {}};
    return {text.substr(0, feed), text.substr(feed + 1)};
}

// True means the engine was called, not that it computed; the caller has to ask lastRefusal for
// that.
bool LibraryEngineBinding::callLevnuc(const engine::NppEngineArgs& args, std::string& error) {
    void* routine = bind(EngineKind::Levnuc, error);
    if (!routine) return false;
    // The engine writes its trace itself: beyond the file-size limit that is
    // a trace not written, which the library names, not the program's end.
    fs::failWritesBeyondTheFileSizeLimit();
    engine::callLevnuc(reinterpret_cast<LevnucFn>(routine), args);
    return true;
}

bool LibraryEngineBinding::callH2Engine(EngineKind e, const engine::H2EngineArgs& args, std::string& error) {
    // Turned away before binding, because levnuc takes other arguments and calling it through a
    // LevH2Fn pointer would be undefined behaviour.
    if (e == EngineKind::Levnuc) {
        error = "The routine \"levnuc\" does not take the arguments of a hydrogen facility.";
        return false;
    }
    void* routine = bind(e, error);
    if (!routine) return false;
    fs::failWritesBeyondTheFileSizeLimit();
    engine::callH2Engine(reinterpret_cast<LevH2Fn>(routine), args);
    return true;
}

}  // namespace ovix
