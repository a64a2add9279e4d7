#pragma once
// Makes a temporary folder the current folder for the life of a test, so the
// trace files the engines write there do not litter; the previous current
// folder comes back afterwards.

#include <filesystem>

#include "common/temp_dir.h"

namespace ovix::test {

class InTempFolder {
public:
    InTempFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
    ~InTempFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    InTempFolder(const InTempFolder&) = delete;
    InTempFolder& operator=(const InTempFolder&) = delete;

    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::filesystem::path previous_;
};

}  // namespace ovix::test
