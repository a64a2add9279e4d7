#include "platform/safe_name.h"

#include <filesystem>
#include <optional>

namespace ovix {

namespace {

// Decodes one UTF-8 character at text[i], advancing i; nothing for a byte
// sequence that is not valid UTF-8.
std::optional<char32_t> nextChar(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i++]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) extra = 1;
    else if (b0 >= 0xE0 && b0 <= 0xEF) extra = 2;
    else if (b0 >= 0xF0 && b0 <= 0xF4) extra = 3;
    else return std::nullopt;
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size()) return std::nullopt;
        const auto b = static_cast<unsigned char>(text[i++]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

}  // namespace

NameFault checkNameComponent(std::string_view name) {
    if (name.empty()) return NameFault::Empty;
    if (name == "." || name == "..") return NameFault::DotName;
    int length = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = nextChar(name, i);
        if (!c) return NameFault::InvalidText;
        if (*c < 0x20 || (*c >= 0x7F && *c <= 0x9F)) return NameFault::ControlCharacter;
        if (*c == '/' || *c == '\\') return NameFault::Separator;
        if (*c == ',') return NameFault::Comma;
        ++length;
    }
    return length > kMaxNameLength ? NameFault::TooLong : NameFault::None;
}

namespace {

namespace stdfs = std::filesystem;

bool strictlyInside(const stdfs::path& base, const stdfs::path& full) {
    auto b = base.begin(), f = full.begin();
    for (; b != base.end(); ++b, ++f) {
        if (b->empty()) continue;  // the empty last part of a folder written with a trailing "/"
        if (f == full.end() || *b != *f) return false;
    }
    for (; f != full.end(); ++f)
        if (!f->empty()) return true;
    return false;
}

// A link whose target does not exist cannot be resolved, so the resolved
// path would read as if the link were a plain name inside the folder; a
// write would then create the target wherever the link points.
bool passesDanglingLink(const stdfs::path& path) {
    std::error_code ec;
    stdfs::path prefix;
    for (const auto& part : path) {
        prefix /= part;
        if (stdfs::is_symlink(stdfs::symlink_status(prefix, ec)) && !stdfs::exists(prefix, ec)) return true;
    }
    return false;
}

}  // namespace

bool isInsideFolder(const std::string& folder, const std::string& path) {
    std::error_code ec1, ec2;
    const stdfs::path base = stdfs::weakly_canonical(stdfs::absolute(folder, ec1), ec1);
    const stdfs::path full = stdfs::weakly_canonical(stdfs::absolute(path, ec2), ec2);
    if (ec1 || ec2 || folder.empty() || path.empty()) return false;
    if (passesDanglingLink(stdfs::absolute(path, ec2))) return false;
    return strictlyInside(base, full);
}

std::optional<std::string> nameProblem(std::string_view name, const std::string& what) {
    switch (checkNameComponent(name)) {
        case NameFault::None: return std::nullopt;
        case NameFault::Empty: return what + " may not be empty.";
        case NameFault::Separator: return what + " may not contain \"/\" or \"\\\".";
        case NameFault::DotName: return what + " may not be \".\" or \"..\".";
        case NameFault::ControlCharacter: return what + " may not contain control characters.";
        case NameFault::InvalidText: return what + " may not contain bytes that are not valid text.";
        case NameFault::Comma: return what + " may not contain a comma.";
        case NameFault::TooLong: return what + " may have at most " + std::to_string(kMaxNameLength) + " characters.";
    }
    return what + " cannot be used.";
}

}  // namespace ovix
