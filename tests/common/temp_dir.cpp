/*
 * Gives a test a uniquely named folder that lives as long as its object, with helpers to fill
 * files and compare a tree before and after.
 */
#include "common/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ovix::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ovix-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the string must be modifiable and
    // is kept only afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        files[e.path().string()] = e.is_regular_file() ? readBytes(e.path().string()) : "<folder>";
    return files;
}

}  // namespace ovix::test
