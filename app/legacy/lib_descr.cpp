/*
 * Describes each facility kind by one constant table and drives both the blank grid and its
 * filling from that table. LayoutLibDescr turns the shown entries into cells with a label and a
 * unit; ReadLibDescr later walks the same table, takes one item from the section for each entry
 * and puts its text into the matching cell. Because both walk the table in the same order, a grid
 * must be laid out for its own kind before it is read into. The tables are constant, and the texts
 * live in the caller's grid.
 */
#include "legacy/lib_descr.h"

#include <array>
#include <span>

#include "base/numtext.h"

namespace ovix {

namespace {

// How a row takes its item from the file.
enum class Item {
    Text,      // a text, shown unchanged
    Number,    // a number in its general text form
    Percent,   // a fraction shown x100
    Hidden,    // taken from the file, not shown (no row)
    Location,  // code words: "Co-located with NPP" / "Away from NPP"
    Transport, // "Pipeline" / "Vehicle"
    CapOption, // "Sp. Cost" / "Detailed"
    Estimate,  // "Block est." / "Detailed est."
    Cost,      // the total capital cost: a number; its unit becomes the currency
    Currency,  // a text: the currency
    Metres,    // the H2T distance, held in metres and shown in km
};

// One entry stands for one item in the file and, unless it is Hidden, for one grid row. smallFont
// plays no part in the layout: ReadLibDescr copies it to the cell when it reaches the row.
struct RowSpec {
    const char* label;
    const char* unit;
    Item item;
    bool smallFont = false;
};

// The entries stand in the order of the items in the file, so one moved, added or dropped shifts
// every value after it. The two entries without a label keep the reading in step but get no row:
// 32 entries make 30 data rows, and the total capital cost, entry 28, lands in row 26.
constexpr RowSpec kNPP[] = {
    {"Reactor Type", "", Item::Text},
    {"Reactor Class", "", Item::Text},
    {"Themal Power", "MWth", Item::Number},
    {"Thermal efficiency", "%", Item::Percent},
    {"Capacity factor", "%", Item::Percent},
    {"Availability factor", "%", Item::Percent},
    {"Other utilities", "", Item::Number},
    {"Start of Construction", "", Item::Number},
    {"Start of Operation", "", Item::Number},
    {"End of Operation", "", Item::Number},
    {"Start of Decommissioning", "", Item::Number},
    {"End of life", "", Item::Number},
    {"Refurbishment time", "Years", Item::Number},
    {"Cooling time for Sp fuel", "Years", Item::Number},
    {"Cooling time for Waste", "Years", Item::Number},
    {nullptr, nullptr, Item::Hidden},
    {nullptr, nullptr, Item::Hidden},
    {"Refurbishment nos.", "", Item::Number},
    {"Currency type", "", Item::Currency},
    {"Inflation rate", "%", Item::Percent},
    {"Discount rate", "%", Item::Percent},
    {"Base cost equity fration", "%", Item::Percent},
    {"Base cost Debt fration", "%", Item::Percent},
    {"Return on equity", "%", Item::Percent},
    {"Interest rate on borrowing", "%", Item::Percent},
    {"Return period for borrowings", "Years", Item::Number},
    {"Capital cost data", "", Item::CapOption, true},
    {"Total Capital cost", "Cur type", Item::Cost},
    {"Number of fuel types", "", Item::Number},
    {"Back end of fuel cycle", "", Item::Number},
    {"O&M data option", "", Item::Estimate, true},
    {"Decomm. data option", "", Item::Estimate, true},
};

// The capacity factor, the efficiency and the availability factor are Number here although their
// unit is %, so they appear as the file holds them; the finance rates further down are Percent and
// appear multiplied by 100.
constexpr RowSpec kZ2IZ[] = {
    {"Location of Z2IZ", "", Item::Location, true},
    {"Themal power for H2 Gen.", "MWth", Item::Number},
    {"Electricity for H2 Gen.", "MWe", Item::Number},
    {"Capacity factor of Z2IZ", "%", Item::Number},
    {"Efficiency of process", "%", Item::Number},
    {"Availability factor", "%", Item::Number},
    {"Capacity of H2 generation", "kg/yr", Item::Number},
    {"H2 storage method", "", Item::Number},
    {"H2 storage period", "Hrs.", Item::Number},
    {"Start of Construction", "Years", Item::Number},
    {"Start of Operation", "Years", Item::Number},
    {"End of Operation", "Years", Item::Number},
    {"Start of Decommissioning", "Years", Item::Number},
    {"End of life", "Years", Item::Number},
    {"Refurbishment time", "Years", Item::Number},
    {"Refurbishment nos.", "", Item::Number},
    {"Currency type", "", Item::Currency},
    {"Inflation rate", "%", Item::Percent},
    {"Discount rate", "%", Item::Percent},
    {"Base cost equity fration", "%", Item::Percent},
    {"Base cost Debt fration", "%", Item::Percent},
    {"Return on equity", "%", Item::Percent},
    {"Interest rate on borrowing", "%", Item::Percent},
    {"Return period for borrowings", "Years", Item::Number},
    {"Capital cost data", "", Item::CapOption, true},
    {"Total Capital cost", "Cur type", Item::Cost, true},
    {"O&M data option", "", Item::Estimate, true},
    {"Decomm. data option", "", Item::Estimate, true},
};

// No entry is Hidden, so entry n of this table is grid row n below the header in row 0.
constexpr RowSpec kH2T[] = {
    {"H2 Transportation type", "", Item::Transport, true},
    {"H2 Transportation distance", "km", Item::Metres},
    {"Start of Construction", "Year", Item::Number},
    {"Start of Operation", "Year", Item::Number},
    {"End of Operation", "Year", Item::Number},
    {"Start of Decommissioning", "Year", Item::Number},
    {"End of life", "Year", Item::Number},
    {"Refurbishment time", "Years", Item::Number},
    {"Refurbishment nos.", "", Item::Number},
    {"Currency type", "", Item::Currency},
    {"Inflation rate", "%", Item::Percent},
    {"Discount rate", "%", Item::Percent},
    {"Base cost equity fration", "%", Item::Percent},
    {"Base cost Debt fration", "%", Item::Percent},
    {"Return on equity", "%", Item::Percent},
    {"Interest rate on borrowing", "%", Item::Percent},
    {"Return period for borrowings", "Years", Item::Number},
    {"Capital cost data", "", Item::CapOption, true},
    {"Total Capital cost", "", Item::Cost, true},
    {"O&M data option", "", Item::Estimate, true},
    {"Decomm. data option", "", Item::Estimate, true},
};

// H2S has no table and yields an empty span, so a grid of that kind is the header alone and a
// reading of it takes nothing from the section.
std::span<const RowSpec> specOf(Facility kind) {
    switch (kind) {
        case Facility::NPP: return kNPP;
        case Facility::Z2IZ: return kZ2IZ;
        case Facility::H2T: return kH2T;
        case Facility::H2S: break;
    }
    return {};
}

// The comparison is exact: only 0 and 1 are codes, so 0.5, 2 or a NaN gives null, as does an item
// outside the four code kinds. The same 1 gives "Detailed" for CapOption and "Detailed est." for
// Estimate.
const char* codeWord(Item item, double v) {
    const int code = v == 0 ? 0 : v == 1 ? 1 : -1;
    if (code < 0) return nullptr;
    switch (item) {
        case Item::Location: return code == 0 ? "Co-located with NPP" : "Away from NPP";
        case Item::Transport: return code == 0 ? "Pipeline" : "Vehicle";
        case Item::CapOption: return code == 0 ? "Sp. Cost" : "Detailed";
        case Item::Estimate: return code == 0 ? "Block est." : "Detailed est.";
        default: return nullptr;
    }
}

}  // namespace

// The value cells start empty. Hidden entries are passed over here just as in ReadLibDescr, which
// keeps the row numbers of the two equal.
DescrGrid LayoutLibDescr(Facility kind) {
    DescrGrid g;
    g.kind = kind;
    g.rows.push_back({"Parameter Description", "Unit", "Value", false});
    for (const RowSpec& r : specOf(kind))
        if (r.item != Item::Hidden) g.rows.push_back({r.label, r.unit, {}, false});
    return g;
}

// Writes straight into the grid with no copy to fall back on, so after an early stop new values
// stand above former ones. The currency and the cost's row are held outside the lambda because
// they are used after it ends.
bool ReadLibDescr(DescrGrid& grid, SectionReader& in) {
    std::string currency;
    std::size_t costRow = 0;
    const bool complete = readSection([&] {
        // Counts grid rows, not table entries; it is raised before each use, so the first shown
        // entry writes row 1 and the header stays untouched.
        std::size_t row = 0;
        for (const RowSpec& r : specOf(grid.kind)) {
            if (r.item == Item::Hidden) {
                // The item must still be taken, or the next entry would read this one's number.
                in.real8();
                continue;
            }
            // at() throws when the grid has fewer rows than its table needs, as one that was never
            // laid out would.
            DescrCell& cell = grid.rows.at(++row);
            if (r.smallFont) cell.smallFont = true;
            switch (r.item) {
                case Item::Text: cell.value = in.text(); break;
                case Item::Currency:
                    currency = in.text();
                    cell.value = currency;
                    break;
                case Item::Number: cell.value = ordinaryText(in.real8()); break;
                // A fraction of 0.25 in the file is shown as 25.
                case Item::Percent: cell.value = ordinaryText(in.real8() * 100); break;
                // A distance of 250000 in the file is shown as 250.
                case Item::Metres: cell.value = ordinaryText(in.real8() / 1000); break;
                case Item::Cost:
                    cell.value = ordinaryText(in.real8());
                    costRow = row;
                    break;
                default: {
                    // A code: its word, or nothing for a value of no code.
                    const double v = in.real8();
                    // Without a word the cell keeps the text it had, which may come from an
                    // earlier reading.
                    if (const char* word = codeWord(r.item, v)) cell.value = word;
                    break;
                }
            }
        }
    });
    // Left until the end so that an incomplete file leaves the former unit in place. Row 0 is the
    // header, so a costRow of 0 means that no cost was met. For an NPP file with the currency EUR,
    // the unit in row 26 changes from "Cur type" to EUR.
    if (complete && costRow > 0) grid.rows[costRow].unit = currency;
    return complete;
}

}  // namespace ovix
