#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "capital/equipment_cost.h"
#include "files/cap_cost_section.h"
#include "files/section_text.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

std::string pad(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Every section under test is followed by this marker; reading it back
// proves that the reader left the file exactly where its section ends.
constexpr int kMarker = 424242;

void writeMarker(SectionWriter& w) {
    w.integer(kMarker);
    w.endLine();
    w.line("after");
}

void expectMarker(SectionReader& r, const std::string& what) {
    EXPECT_EQ(r.int32(), kMarker) << what;
    EXPECT_EQ(r.text(), "after") << what;
    EXPECT_TRUE(r.atEnd()) << what;
}

// A case of three construction years (2020 to 2023) whose technical details
// size the storage and transport equipment at their reference values.
std::unique_ptr<CaseModel> newCase(double rate = 1.0) {
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = rate;
    m->schedule.ConstPeriod = 3;
    m->schedule.OperPeriod = 40;
    for (Facility f : kAllFacilities) {
        (*m)[f].ts.StartConstYr = 2020;
        (*m)[f].ts.StartOpYr = 2023;
        (*m)[f].ts.ConstPeriod = 3;
    }
    m->techNPP.ThermalPower = 3000;
    m->techZ2IZ.RatedAnnualProd = 1e6f;
    m->techH2S.StorageMethod = kCompressedGas;
    m->techH2S.CompPower = 4000;
    m->techH2S.CompPressure = 20e6f;
    m->techH2S.StorageCapacity = 227;
    m->techH2S.StoragePeriod = 100;
    m->techH2T.TransportType = kPipeline;
    m->techH2T.Distance = 200000;
    m->techH2T.CompPower = 4000;
    m->techH2T.InletPressure = 20e6f;
    m->techH2T.VehicleCapacity = 181;
    m->techH2T.VehicleSpeed = 40;
    m->techH2T.LoadTime = 2;
    return m;
}

std::string write(const CaseModel& m, Facility f) {
    SectionWriter w;
    WriteCapCostSection(w, m, f);
    return w.bytes();
}

// Reads the section and then the marker.
bool readThenMarker(const std::string& bytes, CaseModel& m, Facility f, Prompter& p, const std::string& what) {
    SectionReader r(bytes);
    const bool ok = ReadCapCostSection(r, m, f, p);
    expectMarker(r, what);
    return ok;
}

void setHeads(CapCostData& cap) {
    cap.CapCostBuiltIn = 1;
    cap.CapCostOption = 1;
    cap.NMainHeads = 2;
    cap.MainHeadDesc[1] = "Civil works";
    cap.NSubHeads[1] = 2;
    cap.SubHeadDesc(1, 1) = "Site";
    cap.SubHeadCost(1, 1) = 100;
    cap.SubHeadDesc(1, 2) = "Buildings";
    cap.SubHeadCost(1, 2) = 250.5f;
    cap.MainHeadDesc[2] = "Équipement";  // Latin-1 text
    cap.NSubHeads[2] = 1;
    cap.SubHeadDesc(2, 1) = "Pumps";
    cap.SubHeadCost(2, 1) = 1000;
}

void setYears(CapCostData& cap) {
    cap.CostPctByYear[1] = 30;
    cap.CostPctByYear[2] = 30;
    cap.CostPctByYear[3] = 40;
}

// ---- written text --------------------------------------------------------

// The Z2IZ option line starts in the second print zone (14 blanks first).
TEST(CapCostSection, WrittenTextOfASpecificCost) {
    auto m = newCase();
    CapCostData& cap = (*m)[Facility::Z2IZ].cap;
    (*m)[Facility::Z2IZ].ts.StartOpYr = 2022;
    cap.CapCostBuiltIn = 1;
    cap.CapCostOption = 0;
    cap.SpCapCost = 2;
    cap.CostPctByYear[1] = 50;
    cap.CostPctByYear[2] = 50;
    cap.IDCOption = 1;
    EXPECT_EQ(write(*m, Facility::Z2IZ),
              " 1 \r\n" + pad(14) + " 0 \r\n"
              " 2 \r\n"
              " 2 \r\n"
              " 50 \r\n"
              " 50 \r\n"
              " 1 \r\n");
}

// Compressed gas: the method, then the compressor line and the tank line of
// five items each, prices as money (here at rate 1).
TEST(CapCostSection, WrittenTextOfStorageEquipment) {
    auto m = newCase();
    SetDefaultCapCost(*m, Facility::H2S);
    (*m)[Facility::H2S].ts.StartOpYr = 2021;
    (*m)[Facility::H2S].cap.CostPctByYear[1] = 100;
    EXPECT_EQ(write(*m, Facility::H2S),
              " 1 \r\n" + pad(14) + " 0 \r\n"
              " 0 \r\n"
              " 4000 " + pad(8) + " 1000 " + pad(8) + " 20 " + pad(10) + " 0.8 " + pad(9) + " 0.18 \r\n"
              " 227 " + pad(9) + " 1323 " + pad(8) + " 20 " + pad(10) + " 0.75 " + pad(8) + " 0.44 \r\n"
              " 1 \r\n"
              " 100 \r\n"
              " 1 \r\n");
}

// The NPP's year lines carry the whole plant and its four utilities; the
// H2T files its option as a real on a line of its own.
TEST(CapCostSection, WrittenTextOfNppYearsAndTransportOption) {
    auto m = newCase();
    CapCostData& npp = (*m)[Facility::NPP].cap;
    (*m)[Facility::NPP].ts.StartOpYr = 2021;
    npp.CapCostBuiltIn = 0;
    npp.TotCapCost = 1000;
    npp.CostPctByYear[1] = 50;
    npp.CapCostPctUtil[kElec] = 60;
    npp.CostPctByYearUtil[kElec][1] = 60;
    npp.CostPctByYearUtil[kIndHeat][1] = 2.5f;
    npp.IDCOption = 1;
    EXPECT_EQ(write(*m, Facility::NPP),
              " 0 \r\n"
              " 1000 \r\n"
              " 1 \r\n"
              " 50 " + pad(10) + " 60 " + pad(10) + " 0 " + pad(11) + " 0 " + pad(11) + " 2.5 \r\n"
              " 1 \r\n");

    CapCostData& h2t = (*m)[Facility::H2T].cap;
    setHeads(h2t);
    (*m)[Facility::H2T].ts.StartOpYr = 2020;
    EXPECT_EQ(write(*m, Facility::H2T).substr(0, 10), " 1 \r\n 1 \r\n");
}

// ---- round trips ---------------------------------------------------------

struct RoundTrip {
    std::string name;
    Facility f;
    std::function<void(CaseModel&)> fill;                          // the case written
    std::function<void(const CaseModel&, const CaseModel&)> check;  // (written, read)
};

void expectSameHeads(const CapCostData& a, const CapCostData& b) {
    ASSERT_EQ(b.NMainHeads, a.NMainHeads);
    for (int i = 1; i <= a.NMainHeads; ++i) {
        EXPECT_EQ(b.MainHeadDesc[i], a.MainHeadDesc[i]);
        ASSERT_EQ(b.NSubHeads[i], a.NSubHeads[i]);
        for (int j = 1; j <= a.NSubHeads[i]; ++j) {
            EXPECT_EQ(b.SubHeadDesc(i, j), a.SubHeadDesc(i, j));
            EXPECT_EQ(b.SubHeadCost(i, j), a.SubHeadCost(i, j));
        }
    }
}

// Every facility with every way of building its cost, written at rate 2 and
// read back at rate 2; each read must end exactly where its section ends.
TEST(CapCostSection, RoundTripsPerFacilityAndOption) {
    std::vector<RoundTrip> cases;
    for (Facility f : kAllFacilities) {
        cases.push_back({"total entered " + std::string(tag(f)), f,
                         [f](CaseModel& m) {
                             m[f].cap.CapCostBuiltIn = 0;
                             m[f].cap.TotCapCost = 1234.5f;
                             setYears(m[f].cap);
                         },
                         [f](const CaseModel&, const CaseModel& r) {
                             EXPECT_EQ(r[f].cap.CapCostBuiltIn, 0);
                             EXPECT_EQ(r[f].cap.TotCapCost, 1234.5f);
                         }});
        // Heads: 100 + 250.5 and 1000, total 1350.5.
        cases.push_back({"heads " + std::string(tag(f)), f, [f](CaseModel& m) { setHeads(m[f].cap); setYears(m[f].cap); },
                         [f](const CaseModel& w, const CaseModel& r) {
                             EXPECT_EQ(r[f].cap.CapCostOption, 1);
                             expectSameHeads(w[f].cap, r[f].cap);
                             EXPECT_EQ(r[f].cap.MainHeadCost[1], 350.5f);
                             EXPECT_EQ(r[f].cap.MainHeadCost[2], 1000.0f);
                             EXPECT_EQ(r[f].cap.TotCapCost, 1350.5f);
                         }});
    }
    // Specific costs: 2000 per MWth x 3000 MWth; 150 per kg a year x 1e6 kg.
    cases.push_back({"NPP specific cost", Facility::NPP,
                     [](CaseModel& m) {
                         m[Facility::NPP].cap.CapCostBuiltIn = 1;
                         m[Facility::NPP].cap.SpCapCost = 2000;
                         setYears(m[Facility::NPP].cap);
                     },
                     [](const CaseModel&, const CaseModel& r) {
                         EXPECT_EQ(r[Facility::NPP].cap.SpCapCost, 2000.0f);
                         EXPECT_EQ(r[Facility::NPP].cap.TotCapCost, 6e6f);
                     }});
    cases.push_back({"Z2IZ specific cost", Facility::Z2IZ,
                     [](CaseModel& m) {
                         m[Facility::Z2IZ].cap.CapCostBuiltIn = 1;
                         m[Facility::Z2IZ].cap.SpCapCost = 150;
                         setYears(m[Facility::Z2IZ].cap);
                     },
                     [](const CaseModel&, const CaseModel& r) {
                         EXPECT_EQ(r[Facility::Z2IZ].cap.SpCapCost, 150.0f);
                         EXPECT_EQ(r[Facility::Z2IZ].cap.TotCapCost, 1.5e8f);
                     }});
    // Equipment at reference sizes (cases below are written at rate 2):
    // compressor 1100 x 4000 (price set), tank at the default 2 x 1323 x 227.
    cases.push_back({"H2S compressed gas", Facility::H2S,
                     [](CaseModel& m) {
                         SetDefaultCapCost(m, Facility::H2S);
                         m.storageEq.RefCompressorPrice = 1100;
                         setYears(m[Facility::H2S].cap);
                     },
                     [](const CaseModel&, const CaseModel& r) {
                         EXPECT_EQ(r.storageEq.RefCompressorPrice, 1100.0f);
                         EXPECT_EQ(r.storageEq.TankPressExp, 0.44f);
                         EXPECT_FLOAT_EQ(r.storageEq.CompressorCost, 4.4e6f);
                         EXPECT_FLOAT_EQ(r.storageEq.TankCost, 600642.0f);
                         EXPECT_FLOAT_EQ(r[Facility::H2S].cap.TotCapCost, 5000642.0f);
                     }});
    // Liquefaction with 45 kg stored in the reference Dewar at 500 per kg;
    // no hydrogen flow, so no liquefier.
    cases.push_back({"H2S liquefaction", Facility::H2S,
                     [](CaseModel& m) {
                         SetDefaultCapCost(m, Facility::H2S);
                         m.techH2S.StorageMethod = kLiquefaction;
                         m.techH2S.StorageCapacity = 45;
                         m.techZ2IZ.RatedAnnualProd = 0;
                         m.storageEq.RefDewarPrice = 500;
                         setYears(m[Facility::H2S].cap);
                     },
                     [](const CaseModel& w, const CaseModel& r) {
                         EXPECT_EQ(r.storageEq.RefLiquefierSize, w.storageEq.RefLiquefierSize);
                         EXPECT_EQ(r.storageEq.RefLiquefierPrice, w.storageEq.RefLiquefierPrice);
                         EXPECT_EQ(r.storageEq.LiquefierSizeExp, 0.65f);
                         EXPECT_EQ(r.storageEq.DewarSizeExp, 0.7f);
                         EXPECT_FLOAT_EQ(r[Facility::H2S].cap.TotCapCost, 22500.0f);
                     }});
    // Hydrides: 100 h of 876,000 kg a year is 10,000 kg at 2100 per kg.
    cases.push_back({"H2S metal hydrides", Facility::H2S,
                     [](CaseModel& m) {
                         m[Facility::H2S].cap.CapCostBuiltIn = 1;
                         m.techH2S.StorageMethod = kMetalHydrides;
                         m.techZ2IZ.RatedAnnualProd = 876000;
                         m.storageEq.HydrideSpCost = 2100;
                         setYears(m[Facility::H2S].cap);
                     },
                     [](const CaseModel&, const CaseModel& r) {
                         EXPECT_EQ(r.storageEq.HydrideSpCost, 2100.0f);
                         EXPECT_FLOAT_EQ(r[Facility::H2S].cap.TotCapCost, 2.1e7f);
                     }});
    // Pipeline: reference compressor at the default 2 x 1000 x 4000, plus
    // 200 km at 250 per m.
    cases.push_back({"H2T pipeline", Facility::H2T,
                     [](CaseModel& m) {
                         SetDefaultCapCost(m, Facility::H2T);
                         m.transportEq.PipelineSpCost = 250;
                         setYears(m[Facility::H2T].cap);
                     },
                     [](const CaseModel&, const CaseModel& r) {
                         EXPECT_EQ(r.transportEq.PipelineSpCost, 250.0f);
                         EXPECT_EQ(r.transportEq.CompressorPressExp, 0.18f);
                         EXPECT_FLOAT_EQ(r.transportEq.CompressorCost, 8e6f);
                         EXPECT_FLOAT_EQ(r.transportEq.PipelineCost, 5e7f);
                         EXPECT_FLOAT_EQ(r[Facility::H2T].cap.TotCapCost, 5.8e7f);
                         EXPECT_EQ(r[Facility::H2T].cap.CapCostBuiltInPipe, 1);
                     }});
    // Vehicles: 18,100 kg a year in 181 kg loads, 1,200 h, one vehicle.
    cases.push_back({"H2T vehicles", Facility::H2T,
                     [](CaseModel& m) {
                         SetDefaultCapCost(m, Facility::H2T);
                         m.techH2T.TransportType = kVehicle;
                         m.techZ2IZ.RatedAnnualProd = 18100;
                         m.transportEq.VehicleUnitCost = 90000;
                         setYears(m[Facility::H2T].cap);
                     },
                     [](const CaseModel&, const CaseModel& r) {
                         EXPECT_EQ(r.transportEq.VehicleUnitCost, 90000.0f);
                         EXPECT_FLOAT_EQ(r[Facility::H2T].cap.TotCapCost, 90000.0f);
                         EXPECT_EQ(r[Facility::H2T].cap.CapCostBuiltInVehicle, 1);
                     }});

    for (const auto& c : cases) {
        auto w = newCase(2.0);
        c.fill(*w);
        (*w)[c.f].cap.IDCOption = 0;
        const std::string bytes = [&] {
            SectionWriter out;
            WriteCapCostSection(out, *w, c.f);
            writeMarker(out);
            return out.bytes();
        }();
        auto r = newCase(2.0);
        // The technical details of the case read are those written.
        r->techH2S = w->techH2S;
        r->techH2T = w->techH2T;
        r->techZ2IZ = w->techZ2IZ;
        ScriptedPrompter p;
        EXPECT_TRUE(readThenMarker(bytes, *r, c.f, p, c.name)) << c.name;
        EXPECT_TRUE(r->stored[c.f].CapCost) << c.name;
        EXPECT_EQ((*r)[c.f].cap.IDCOption, 1) << c.name;
        for (int y = 1; y <= 3; ++y) EXPECT_EQ((*r)[c.f].cap.CostPctByYear[y], (*w)[c.f].cap.CostPctByYear[y]) << c.name;
        EXPECT_TRUE(p.messages.empty()) << c.name;
        c.check(*w, *r);
    }
}

// ---- worked cases --------------------------------------------------------

// 2 US dollars per kg a year read with 3 units to the dollar: 6, and one
// million kg a year make six million.
TEST(CapCostSection, SpecificCostReadAtAnotherExchangeRate) {
    auto m = newCase(3.0);
    ScriptedPrompter p;
    EXPECT_TRUE(readThenMarker(" 1 \r\n" + pad(14) + " 0 \r\n 2 \r\n 3 \r\n 20 \r\n 30 \r\n 50 \r\n 1 \r\n 424242 \r\nafter\r\n",
                               *m, Facility::Z2IZ, p, "specific cost"));
    EXPECT_EQ((*m)[Facility::Z2IZ].cap.SpCapCost, 6.0f);
    EXPECT_EQ((*m)[Facility::Z2IZ].cap.TotCapCost, 6e6f);
    EXPECT_EQ((*m)[Facility::Z2IZ].cap.CostPctByYear[3], 50.0f);
}

// A vehicle unit cost of 150 under rate 1.5 is filed as 100 US dollars and
// read back as 150; the fleet (one vehicle for 1,200 h) and the total follow.
TEST(CapCostSection, VehicleUnitCostAtAnExchangeRate) {
    auto w = newCase(1.5);
    SetDefaultCapCost(*w, Facility::H2T);
    w->techH2T.TransportType = kVehicle;
    w->techZ2IZ.RatedAnnualProd = 18100;
    w->transportEq.VehicleUnitCost = 150;
    const std::string bytes = write(*w, Facility::H2T);
    EXPECT_NE(bytes.find(" 1 \r\n 100 \r\n"), std::string::npos) << bytes;

    auto r = newCase(1.5);
    r->techH2T.TransportType = kVehicle;
    r->techZ2IZ.RatedAnnualProd = 18100;
    ScriptedPrompter p;
    SectionReader in(bytes);
    EXPECT_TRUE(ReadCapCostSection(in, *r, Facility::H2T, p));
    EXPECT_FLOAT_EQ(r->transportEq.VehicleUnitCost, 150.0f);
    EXPECT_FLOAT_EQ(r->transportEq.VehiclesCost, 150.0f);
    EXPECT_FLOAT_EQ((*r)[Facility::H2T].cap.TotCapCost, 150.0f);
    EXPECT_TRUE(r->transportEq.CalcDoneVehicles);
}

// Electricity takes 60 and 40 per cent over two years of an NPP costing
// 1000: its share is 100 per cent and its capital 1000; desalination 5 + 5
// gives 10 per cent and 100.
TEST(CapCostSection, NppUtilityShares) {
    auto m = newCase();
    (*m)[Facility::NPP].ts.StartOpYr = 2022;
    const std::string line1 = " 50 " + pad(10) + " 60 " + pad(10) + " 5 " + pad(11) + " 0 " + pad(11) + " 0 \r\n";
    const std::string line2 = " 50 " + pad(10) + " 40 " + pad(10) + " 5 " + pad(11) + " 0 " + pad(11) + " 0 \r\n";
    ScriptedPrompter p;
    EXPECT_TRUE(readThenMarker(" 0 \r\n 1000 \r\n 2 \r\n" + line1 + line2 + " 1 \r\n 424242 \r\nafter\r\n", *m,
                               Facility::NPP, p, "utilities"));
    const CapCostData& cap = (*m)[Facility::NPP].cap;
    EXPECT_EQ(cap.CapCostPctUtil[kElec], 100.0f);
    EXPECT_EQ(cap.CapCostUtil[kElec], 1000.0f);
    EXPECT_EQ(cap.CapCostPctUtil[kDesal], 10.0f);
    EXPECT_EQ(cap.CapCostUtil[kDesal], 100.0f);
    EXPECT_EQ(cap.CapCostUtil[kDistHeat], 0.0f);
    EXPECT_EQ(cap.CostPctByYearUtil[kElec][2], 40.0f);
}

// A library file written for 4 construction years read into a case of 5:
// the year lines are passed over, the per cents stay, the section is stored.
TEST(CapCostSection, OtherConstructionPeriodKeepsThePerCents) {
    for (Facility f : kAllFacilities) {
        auto w = newCase();
        (*w)[f].ts.StartOpYr = 2024;
        (*w)[f].cap.CapCostBuiltIn = 0;
        (*w)[f].cap.TotCapCost = 77;
        for (int y = 1; y <= 4; ++y) {
            (*w)[f].cap.CostPctByYear[y] = 25;
            (*w)[f].cap.CostPctByYearUtil[kElec][y] = 10;
        }
        SectionWriter out;
        WriteCapCostSection(out, *w, f);
        writeMarker(out);

        auto r = newCase();
        (*r)[f].ts.StartOpYr = 2025;
        for (int y = 1; y <= 5; ++y) (*r)[f].cap.CostPctByYear[y] = 20;
        (*r)[f].cap.CapCostPctUtil[kElec] = 3;
        ScriptedPrompter p;
        EXPECT_TRUE(readThenMarker(out.bytes(), *r, f, p, std::string(tag(f))));
        EXPECT_TRUE(r->stored[f].CapCost);
        EXPECT_EQ((*r)[f].cap.TotCapCost, 77.0f);
        for (int y = 1; y <= 5; ++y) EXPECT_EQ((*r)[f].cap.CostPctByYear[y], 20.0f) << tag(f);
        EXPECT_EQ((*r)[f].cap.CostPctByYearUtil[kElec][1], 0.0f);
        EXPECT_EQ((*r)[f].cap.CapCostPctUtil[kElec], 3.0f);
    }
}

// The case-wide finance goes into the facility read, and only into it, even
// when its section then fails at the first field.
TEST(CapCostSection, FinanceCopyTouchesOnlyTheFacilityRead) {
    for (Facility f : kAllFacilities) {
        for (const std::string& bytes : {std::string(" 0 \r\n 10 \r\n 0 \r\n 1 \r\n"), std::string()}) {
            auto m = newCase();
            m->gen.EquityShare = 0.3f;
            m->gen.DebtShare = 0.7f;
            m->gen.ReturnOnEquity = 0.12f;
            m->gen.BorrowInt = 0.08f;
            m->schedule.OperPeriod = 35;
            (*m)[f].ts.StartOpYr = 2020;
            ScriptedPrompter p;
            SectionReader in(bytes);
            EXPECT_EQ(ReadCapCostSection(in, *m, f, p), !bytes.empty());
            EXPECT_EQ(m->stored[f].CapCost, !bytes.empty());
            for (Facility g : kAllFacilities) {
                const FinanceData& fin = (*m)[g].fin;
                const bool copied = g == f;
                EXPECT_EQ(fin.EquityShare, copied ? 0.3f : 0.0f);
                EXPECT_EQ(fin.DebtShare, copied ? 0.7f : 0.0f);
                EXPECT_EQ(fin.ReturnOnEquity, copied ? 0.12f : 0.0f);
                EXPECT_EQ(fin.BorrowInt, copied ? 0.08f : 0.0f);
                EXPECT_EQ(fin.BorrowRepayYrs, copied ? 35 : 0);
            }
        }
    }
}

// The H2T keeps the built-in flag read for the transport type it has.
TEST(CapCostSection, TransportKeepsTheBuiltInFlagOfItsType) {
    struct C { int type; int pipe, vehicle; } cases[] = {{kPipeline, 0, 0}, {kVehicle, 1, 0}};
    for (const auto& c : cases) {
        auto m = newCase();
        m->techH2T.TransportType = c.type;
        (*m)[Facility::H2T].ts.StartOpYr = 2020;
        (*m)[Facility::H2T].cap.CapCostBuiltInPipe = 1;
        (*m)[Facility::H2T].cap.CapCostBuiltInVehicle = 1;
        ScriptedPrompter p;
        SectionReader in(" 0 \r\n 10 \r\n 0 \r\n 1 \r\n");
        EXPECT_TRUE(ReadCapCostSection(in, *m, Facility::H2T, p));
        EXPECT_EQ((*m)[Facility::H2T].cap.CapCostBuiltInPipe, c.type == kPipeline ? 0 : 1);
        EXPECT_EQ((*m)[Facility::H2T].cap.CapCostBuiltInVehicle, c.type == kVehicle ? 0 : 1);
    }
}

// A zero reference value in the file is warned about; the reader still adds
// the kept equipment cost and marks the section stored.
TEST(CapCostSection, CalculatorWarningDuringRead) {
    auto w = newCase();
    SetDefaultCapCost(*w, Facility::H2S);
    w->storageEq.RefCompressorSize = 0;
    const std::string bytes = write(*w, Facility::H2S);
    auto r = newCase();
    r->storageEq.CompressorCost = 1000;
    ScriptedPrompter p;
    SectionReader in(bytes);
    EXPECT_TRUE(ReadCapCostSection(in, *r, Facility::H2S, p));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text.substr(0, 32), "Capacity of reference compressor");
    EXPECT_FLOAT_EQ((*r)[Facility::H2S].cap.TotCapCost, 1000.0f + 300321.0f);
    EXPECT_TRUE(r->stored[Facility::H2S].CapCost);
}

// ---- another storage method or transport type ----------------------------

// A section written with one storage method and read while the case has
// another: the lines of the method written are passed over, the equipment
// and the total keep their values, and every later field, up to a complete
// transport section after it, is read from its own line.
TEST(CapCostSection, OtherStorageMethodKeepsLaterSectionsAligned) {
    for (int written : {kCompressedGas, kLiquefaction, kMetalHydrides}) {
        for (int current : {kCompressedGas, kLiquefaction, kMetalHydrides}) {
            if (written == current) continue;
            auto w = newCase(2.0);
            SetDefaultCapCost(*w, Facility::H2S);
            SetDefaultCapCost(*w, Facility::H2T);
            w->techH2S.StorageMethod = written;
            (*w)[Facility::H2S].cap.CostPctByYear[1] = 10;
            (*w)[Facility::H2S].cap.CostPctByYear[2] = 20;
            (*w)[Facility::H2S].cap.CostPctByYear[3] = 70;
            (*w)[Facility::H2T].cap.CostPctByYear[3] = 100;
            w->transportEq.PipelineSpCost = 250;
            SectionWriter out;
            WriteCapCostSection(out, *w, Facility::H2S);
            WriteCapCostSection(out, *w, Facility::H2T);
            writeMarker(out);

            auto r = newCase(2.0);
            r->techH2S.StorageMethod = current;
            for (int method : {kCompressedGas, kLiquefaction, kMetalHydrides})
                SetDefaultStorageParams(r->storageEq, method, 5.0);
            r->storageEq.CompressorCost = 11;
            r->storageEq.TankCost = 12;
            r->storageEq.LiquefierCost = 13;
            r->storageEq.DewarCost = 14;
            r->storageEq.HydrideStoreCost = 15;
            (*r)[Facility::H2S].cap.TotCapCost = 999;
            const StorageEquipmentH2S before = r->storageEq;

            ScriptedPrompter p;
            SectionReader in(out.bytes());
            const std::string what = std::to_string(written) + " read as " + std::to_string(current);
            EXPECT_TRUE(ReadCapCostSection(in, *r, Facility::H2S, p)) << what;
            EXPECT_TRUE(ReadCapCostSection(in, *r, Facility::H2T, p)) << what;
            expectMarker(in, what);
            EXPECT_TRUE(p.messages.empty()) << what;

            const CapCostData& cap = (*r)[Facility::H2S].cap;
            EXPECT_EQ(cap.TotCapCost, 999.0f) << what;
            EXPECT_EQ(cap.CostPctByYear[1], 10.0f) << what;
            EXPECT_EQ(cap.CostPctByYear[3], 70.0f) << what;
            EXPECT_EQ(cap.IDCOption, 1) << what;
            EXPECT_TRUE(r->stored[Facility::H2S].CapCost) << what;
            EXPECT_EQ(r->storageEq.RefCompressorPrice, before.RefCompressorPrice) << what;
            EXPECT_EQ(r->storageEq.RefDewarPrice, before.RefDewarPrice) << what;
            EXPECT_EQ(r->storageEq.HydrideSpCost, before.HydrideSpCost) << what;
            EXPECT_EQ(r->storageEq.CompressorCost, 11.0f) << what;
            EXPECT_EQ(r->storageEq.HydrideStoreCost, 15.0f) << what;
            // The transport section after it, at rate 2: the default
            // compressor 2 x 1000 x 4000, plus 200 km at 250.
            EXPECT_EQ(r->transportEq.PipelineSpCost, 250.0f) << what;
            EXPECT_FLOAT_EQ((*r)[Facility::H2T].cap.TotCapCost, 5.8e7f) << what;
            EXPECT_EQ((*r)[Facility::H2T].cap.CostPctByYear[3], 100.0f) << what;
        }
    }
}

// The same for the transport type: pipeline written, vehicle current, and
// the other way round; a storage section after it reads correctly.
TEST(CapCostSection, OtherTransportTypeKeepsLaterSectionsAligned) {
    for (auto [written, current] : {std::pair{kPipeline, kVehicle}, std::pair{kVehicle, kPipeline}}) {
        auto w = newCase();
        SetDefaultCapCost(*w, Facility::H2T);
        SetDefaultCapCost(*w, Facility::H2S);
        w->techH2T.TransportType = written;
        w->transportEq.VehicleUnitCost = 5000;
        (*w)[Facility::H2T].cap.CostPctByYear[2] = 45;
        SectionWriter out;
        WriteCapCostSection(out, *w, Facility::H2T);
        WriteCapCostSection(out, *w, Facility::H2S);
        writeMarker(out);

        auto r = newCase();
        r->techH2T.TransportType = current;
        r->transportEq.RefCompressorPrice = 1;
        r->transportEq.PipelineSpCost = 2;
        r->transportEq.VehicleUnitCost = 3;
        r->transportEq.VehiclesCost = 4;
        r->transportEq.PipelineCost = 5;
        r->transportEq.CompressorCost = 6;
        (*r)[Facility::H2T].cap.TotCapCost = 888;
        ScriptedPrompter p;
        SectionReader in(out.bytes());
        const std::string what = std::to_string(written) + " read as " + std::to_string(current);
        EXPECT_TRUE(ReadCapCostSection(in, *r, Facility::H2T, p)) << what;
        EXPECT_TRUE(ReadCapCostSection(in, *r, Facility::H2S, p)) << what;
        expectMarker(in, what);
        EXPECT_EQ((*r)[Facility::H2T].cap.TotCapCost, 888.0f) << what;
        EXPECT_EQ((*r)[Facility::H2T].cap.CostPctByYear[2], 45.0f) << what;
        EXPECT_EQ(r->transportEq.RefCompressorPrice, 1.0f) << what;
        EXPECT_EQ(r->transportEq.PipelineSpCost, 2.0f) << what;
        EXPECT_EQ(r->transportEq.VehicleUnitCost, 3.0f) << what;
        EXPECT_EQ(r->transportEq.VehiclesCost, 4.0f) << what;
        EXPECT_EQ(r->transportEq.PipelineCost, 5.0f) << what;
        EXPECT_EQ(r->transportEq.CompressorCost, 6.0f) << what;
        // The storage section after it: 4e6 compressor + 300321 tank.
        EXPECT_FLOAT_EQ((*r)[Facility::H2S].cap.TotCapCost, 4300321.0f) << what;
    }
}

// ---- read errors ---------------------------------------------------------

// Counts beyond the tables, too many year lines and a file that ends early
// stop the reader: what was taken stays, the rest keeps its value, and the
// section is not marked stored.
TEST(CapCostSection, ReadErrors) {
    auto headsText = [](int heads, int subs) {
        std::string s = " 1 \r\n" + pad(14) + " 1 \r\n " + std::to_string(heads) + " \r\n";
        for (int i = 1; i <= std::min(heads, 21); ++i) {
            s += "Head\r\n " + std::to_string(subs) + " \r\n";
            for (int j = 1; j <= std::min(subs, 21); ++j) s += "Sub\r\n 1 \r\n";
        }
        return s + " 3 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n";
    };
    auto dropped = [](int n, int items) {
        std::string s = " 0 \r\n 5 \r\n " + std::to_string(n) + " \r\n";
        for (int i = 0; i < n * items; ++i) s += " 1 \r\n";
        return s + " 1 \r\n";
    };
    struct C { const char* what; Facility f; std::string bytes; int startOp; bool ok; } cases[] = {
        {"20 heads of 20 sub heads", Facility::Z2IZ, headsText(20, 20), 2023, true},
        {"21 main heads", Facility::Z2IZ, headsText(21, 1), 2023, false},
        {"21 sub heads", Facility::H2S, headsText(1, 21), 2023, false},
        {"negative count of heads", Facility::NPP, headsText(-1, 0), 2023, false},
        {"11 construction years", Facility::Z2IZ, dropped(11, 1), 2031, false},
        // Years filed for another construction period are dropped, as many
        // as the table holds at most: more were never written.
        {"10 dropped lines", Facility::H2T, dropped(10, 1), 2023, true},
        {"11 dropped lines", Facility::H2T, dropped(11, 1), 2023, false},
        {"10 dropped NPP lines", Facility::NPP, dropped(10, 5), 2023, true},
        {"11 dropped NPP lines", Facility::NPP, dropped(11, 5), 2023, false},
        {"-1 construction years", Facility::H2S, dropped(-1, 1), 2023, false},
        {"ends after the total", Facility::Z2IZ, " 0 \r\n 5 \r\n", 2023, false},
    };
    for (const auto& c : cases) {
        auto m = newCase();
        (*m)[c.f].ts.StartOpYr = c.startOp;
        (*m)[c.f].cap.NMainHeads = 0;
        (*m)[c.f].cap.CostPctByYear[1] = 33;
        ScriptedPrompter p;
        SectionReader in(c.bytes);
        EXPECT_EQ(ReadCapCostSection(in, *m, c.f, p), c.ok) << c.what;
        EXPECT_EQ(m->stored[c.f].CapCost, c.ok) << c.what;
        EXPECT_GE((*m)[c.f].cap.NMainHeads, 0) << c.what;
        EXPECT_LE((*m)[c.f].cap.NMainHeads, kMaxCapHeads) << c.what;
        if (!c.ok) {
            EXPECT_EQ((*m)[c.f].cap.CostPctByYear[1], 33.0f) << c.what;
        }
    }
    // Codes no screen sets, though the writer files them: a built-up switch
    // of 2, an option of 3, equipment lines of a method or type of no code,
    // an interest option of 4.
    struct Code {
        const char* what;
        Facility f;
        void (*set)(CaseModel&, Facility);
    } codes[] = {
        {"built-up switch 2", Facility::NPP, [](CaseModel& m, Facility f) { m[f].cap.CapCostBuiltIn = 2; }},
        {"option 3", Facility::Z2IZ, [](CaseModel& m, Facility f) { m[f].cap.CapCostOption = 3; }},
        {"option 3", Facility::H2T, [](CaseModel& m, Facility f) { m[f].cap.CapCostOption = 3; }},
        {"storage method 3", Facility::H2S, [](CaseModel& m, Facility) { m.techH2S.StorageMethod = 3; }},
        {"transport type 2", Facility::H2T, [](CaseModel& m, Facility) { m.techH2T.TransportType = 2; }},
        {"interest option 4", Facility::NPP, [](CaseModel& m, Facility f) { m[f].cap.IDCOption = 4; }},
    };
    for (const Code& c : codes) {
        auto w = newCase();
        (*w)[c.f].cap.CapCostBuiltIn = 1;
        setYears((*w)[c.f].cap);
        c.set(*w, c.f);
        SectionWriter out;
        WriteCapCostSection(out, *w, c.f);
        auto m = newCase();
        (*m)[c.f].cap.CostPctByYear[1] = 33;
        ScriptedPrompter p;
        SectionReader in(out.bytes());
        EXPECT_FALSE(ReadCapCostSection(in, *m, c.f, p)) << c.what;
        EXPECT_FALSE(m->stored[c.f].CapCost) << c.what;
        // Found before the years are read; the interest option follows them.
        if (c.set != codes[5].set) {
            EXPECT_EQ((*m)[c.f].cap.CostPctByYear[1], 33.0f) << c.what;
        }
    }

    // Taken before the end of the file: the total.
    auto m = newCase();
    ScriptedPrompter p;
    SectionReader in(" 0 \r\n 5 \r\n");
    EXPECT_FALSE(ReadCapCostSection(in, *m, Facility::Z2IZ, p));
    EXPECT_EQ((*m)[Facility::Z2IZ].cap.TotCapCost, 5.0f);
}

// ---- defaults ------------------------------------------------------------

// The default spread over the case-wide construction period: 100 / C each
// year, a half to the even neighbour, the rest in the last year.
TEST(SetDefaultCapCost, SpreadsOverTheConstructionPeriod) {
    struct C { int years; std::vector<float> pct; } cases[] = {
        {8, {12, 12, 12, 12, 12, 12, 12, 16}},
        {3, {33, 33, 34}},
        {6, {17, 17, 17, 17, 17, 15}},
        {1, {100}},
    };
    for (const auto& c : cases) {
        for (Facility f : kAllFacilities) {
            auto m = newCase();
            m->schedule.ConstPeriod = c.years;
            SetDefaultCapCost(*m, f);
            for (int y = 1; y <= c.years; ++y)
                EXPECT_EQ((*m)[f].cap.CostPctByYear[y], c.pct[y - 1]) << c.years << " years, " << tag(f);
        }
    }
}

TEST(SetDefaultCapCost, ClearsCostsHeadsAndUtilities) {
    for (Facility f : kAllFacilities) {
        auto m = newCase(2.0);
        m->gen.EquityShare = 0.25f;
        m->gen.BorrowInt = 0.05f;
        m->schedule.OperPeriod = 30;
        m->schedule.ConstPeriod = 2;
        CapCostData& cap = (*m)[f].cap;
        setHeads(cap);
        cap.SpCapCost = 3;
        cap.TotCapCost = 4;
        cap.BaseCostRefYr = 2001;
        cap.BaseCostEscal = 0.1f;
        cap.IDCOption = 0;
        cap.CapCostBuiltInSaved = 7;
        cap.CostFracByYear[1] = 0.9f;
        cap.CostPctByYearUtil[kDesal][2] = 5;
        cap.CapCostPctUtil[kDesal] = 5;
        cap.CapCostUtil[kDesal] = 50;
        cap.CapCostBuiltInPipe = 0;
        cap.CapCostBuiltInVehicle = 1;
        m->stored[f].CapCost = true;
        SetDefaultCapCost(*m, f);

        EXPECT_EQ(cap.CapCostBuiltIn, (f == Facility::H2S || f == Facility::H2T) ? 1 : 0) << tag(f);
        EXPECT_EQ(cap.CapCostOption, 0);
        EXPECT_EQ(cap.SpCapCost, 0.0f);
        EXPECT_EQ(cap.TotCapCost, 0.0f);
        EXPECT_EQ(cap.BaseCostRefYr, 0);
        EXPECT_EQ(cap.BaseCostEscal, 0.0f);
        EXPECT_EQ(cap.IDCOption, 1);
        EXPECT_EQ(cap.NMainHeads, 0);
        EXPECT_EQ(cap.NSubHeads[1], 0);
        EXPECT_EQ(cap.MainHeadDesc[2], "");
        EXPECT_EQ(cap.SubHeadDesc(1, 2), "");
        EXPECT_EQ(cap.SubHeadCost(1, 2), 0.0f);
        EXPECT_EQ(cap.MainHeadCost[1], 0.0f);
        EXPECT_EQ(cap.CostPctByYear[1], 50.0f);
        EXPECT_EQ(cap.CostPctByYear[2], 50.0f);
        // Left alone: the screen's copy, the engine fractions, the flags.
        EXPECT_EQ(cap.CapCostBuiltInSaved, 7);
        EXPECT_EQ(cap.CostFracByYear[1], 0.9f);
        EXPECT_TRUE(m->stored[f].CapCost);
        const bool npp = f == Facility::NPP;
        EXPECT_EQ(cap.CostPctByYearUtil[kDesal][2], npp ? 0.0f : 5.0f);
        EXPECT_EQ(cap.CapCostPctUtil[kDesal], npp ? 0.0f : 5.0f);
        EXPECT_EQ(cap.CapCostUtil[kDesal], npp ? 0.0f : 50.0f);
        const bool h2t = f == Facility::H2T;
        EXPECT_EQ(cap.CapCostBuiltInPipe, h2t ? 1 : 0);
        EXPECT_EQ(cap.CapCostBuiltInVehicle, h2t ? 0 : 1);
        EXPECT_EQ((*m)[f].fin.EquityShare, 0.25f);
        EXPECT_EQ((*m)[f].fin.BorrowInt, 0.05f);
        EXPECT_EQ((*m)[f].fin.BorrowRepayYrs, 30);
    }
}

// Built-in reference equipment, US-dollar prices times the rate (here 2).
TEST(SetDefaultCapCost, ReferenceEquipmentOfStorageAndTransport) {
    auto m = newCase(2.0);
    m->storageEq.CompressorCost = m->storageEq.TankCost = m->storageEq.LiquefierCost = m->storageEq.DewarCost =
        m->storageEq.HydrideStoreCost = 9;
    m->transportEq.VehiclesCost = m->transportEq.CompressorCost = m->transportEq.PipelineCost = 9;
    m->transportEq.VehicleUnitCost = 9;
    SetDefaultCapCost(*m, Facility::H2S);
    const StorageEquipmentH2S& s = m->storageEq;
    struct F { const char* name; float value, expected; } storage[] = {
        {"RefCompressorSize", s.RefCompressorSize, 4000}, {"RefCompressorPrice", s.RefCompressorPrice, 2000},
        {"RefCompressorPress", s.RefCompressorPress, 20},  {"CompressorSizeExp", s.CompressorSizeExp, 0.8f},
        {"CompressorPressExp", s.CompressorPressExp, 0.18f}, {"RefTankSize", s.RefTankSize, 227},
        {"RefTankPrice", s.RefTankPrice, 2646},            {"RefTankPress", s.RefTankPress, 20},
        {"TankSizeExp", s.TankSizeExp, 0.75f},             {"TankPressExp", s.TankPressExp, 0.44f},
        {"RefLiquefierSize", s.RefLiquefierSize, 454},     {"RefLiquefierPrice", s.RefLiquefierPrice, 88200},
        {"LiquefierSizeExp", s.LiquefierSizeExp, 0.65f},   {"RefDewarSize", s.RefDewarSize, 45},
        {"RefDewarPrice", s.RefDewarPrice, 882},           {"DewarSizeExp", s.DewarSizeExp, 0.7f},
        {"HydrideSpCost", s.HydrideSpCost, 4400},          {"CompressorCost", s.CompressorCost, 0},
        {"TankCost", s.TankCost, 0},                       {"LiquefierCost", s.LiquefierCost, 0},
        {"DewarCost", s.DewarCost, 0},                     {"HydrideStoreCost", s.HydrideStoreCost, 0},
    };
    for (const auto& c : storage) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_EQ(m->transportEq.VehiclesCost, 9.0f);  // the storage defaults leave transport alone

    SetDefaultCapCost(*m, Facility::H2T);
    const TransportEquipmentH2T& t = m->transportEq;
    struct G { const char* name; float value, expected; } transport[] = {
        {"RefCompressorSize", t.RefCompressorSize, 4000}, {"RefCompressorPrice", t.RefCompressorPrice, 2000},
        {"RefCompressorPress", t.RefCompressorPress, 20},  {"CompressorSizeExp", t.CompressorSizeExp, 0.8f},
        {"CompressorPressExp", t.CompressorPressExp, 0.18f}, {"PipelineSpCost", t.PipelineSpCost, 600},
        {"VehicleUnitCost", t.VehicleUnitCost, 0},         {"VehiclesCost", t.VehiclesCost, 0},
        {"CompressorCost", t.CompressorCost, 0},           {"PipelineCost", t.PipelineCost, 0},
    };
    for (const auto& c : transport) EXPECT_EQ(c.value, c.expected) << c.name;
}

}  // namespace
}  // namespace ovix
