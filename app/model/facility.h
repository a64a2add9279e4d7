#pragma once
// The three numberings of the facilities. Each is its own type; converting
// between them is explicit, never through bare integers.

#include <array>
#include <optional>
#include <string_view>

namespace ovix {

// Selection order of the main page's check boxes and of the case file's
// facility flags; also the order of the case model's per-facility records.
enum class Facility { NPP = 0, Z2IZ = 1, H2S = 2, H2T = 3 };

// Current facility of a detail screen and of the result arrays.
enum class FacilityCode { NPP = 1, Z2IZ = 2, H2T = 3, H2S = 4 };

// Rows of the results grid.
enum class ResultRow { NPP = 1, Z2IZ = 2, H2S = 3, H2T = 4, Total = 5 };

inline constexpr std::array<Facility, 4> kAllFacilities{Facility::NPP, Facility::Z2IZ, Facility::H2S,
                                                        Facility::H2T};

constexpr int selectionIndex(Facility f) { return static_cast<int>(f); }
constexpr std::optional<Facility> facilityFromSelection(int i) {
    if (i < 0 || i > 3) return std::nullopt;
    return static_cast<Facility>(i);
}

constexpr FacilityCode toCode(Facility f) {
    switch (f) {
        case Facility::NPP: return FacilityCode::NPP;
        case Facility::Z2IZ: return FacilityCode::Z2IZ;
        case Facility::H2S: return FacilityCode::H2S;
        case Facility::H2T: return FacilityCode::H2T;
    }
    return FacilityCode::NPP;
}

constexpr Facility fromCode(FacilityCode c) {
    switch (c) {
        case FacilityCode::NPP: return Facility::NPP;
        case FacilityCode::Z2IZ: return Facility::Z2IZ;
        case FacilityCode::H2S: return Facility::H2S;
        case FacilityCode::H2T: return Facility::H2T;
    }
    return Facility::NPP;
}

constexpr std::optional<FacilityCode> codeFromInt(int c) {
    if (c < 1 || c > 4) return std::nullopt;
    return static_cast<FacilityCode>(c);
}

constexpr ResultRow toResultRow(Facility f) {
    switch (f) {
        case Facility::NPP: return ResultRow::NPP;
        case Facility::Z2IZ: return ResultRow::Z2IZ;
        case Facility::H2S: return ResultRow::H2S;
        case Facility::H2T: return ResultRow::H2T;
    }
    return ResultRow::NPP;
}

// "NPP", "Z2IZ", "H2S", "H2T".
constexpr std::string_view tag(Facility f) {
    switch (f) {
        case Facility::NPP: return "NPP";
        case Facility::Z2IZ: return "Z2IZ";
        case Facility::H2S: return "H2S";
        case Facility::H2T: return "H2T";
    }
    return "";
}

// The four utilities an NPP can serve, in the order the files and screens use.
enum Utility : int { kElec = 1, kDesal = 2, kDistHeat = 3, kIndHeat = 4 };
inline constexpr std::array<Utility, 4> kAllUtilities{kElec, kDesal, kDistHeat, kIndHeat};

// Z2IZ location, H2S storage method, H2T transport type.
enum : int { kCoLocated = 0, kAwayFromNPP = 1 };
enum : int { kCompressedGas = 0, kLiquefaction = 1, kMetalHydrides = 2 };
enum : int { kPipeline = 0, kVehicle = 1 };

}  // namespace ovix
