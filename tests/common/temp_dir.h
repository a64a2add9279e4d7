#pragma once
// A temporary folder for one test, removed when the test ends.

#include <map>
#include <string>

namespace ovix::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes or reads a whole file as bytes, for fixtures.
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// Every entry under a folder, by path, with its bytes ("<folder>" for a
// folder): two snapshots compare equal when nothing below was written.
std::map<std::string, std::string> snapshot(const std::string& folder);

}  // namespace ovix::test
