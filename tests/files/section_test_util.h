#pragma once
// Small helpers the section tests share.

#include <cstddef>
#include <string>

namespace ovix::test {

inline int lineCount(const std::string& bytes) {
    int n = 0;
    for (std::size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
}

// Where the last line of a section starts. A cut of the bytes at any place up
// to it leaves the reader short of its last field; a cut inside the last
// number would still read as a (shorter) number.
inline std::size_t lastLineStart(const std::string& bytes) {
    return bytes.rfind("\r\n", bytes.size() - 3) + 2;
}

}  // namespace ovix::test
