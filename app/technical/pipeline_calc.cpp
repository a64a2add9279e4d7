/*
 * Works out the inlet pressure a hydrogen pipeline needs and the compressor power to reach it.
 * ComputePipeline does the arithmetic silently and reports a status, the next function turns a
 * failed status into a message, and the last feeds both from the case and stores the two results
 * there. Results are tested against the 4-byte range before they count as computed, so the
 * narrowing at the end cannot overflow.
 */
#include "technical/pipeline_calc.h"

#include <cmath>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "technical/storable.h"

namespace ovix {

namespace {

constexpr double kStandardDensity = 0.08376;  // kg per m3
constexpr double kDaysPerYear = 365;
constexpr double kBasePressure = 101.35;      // kPa
constexpr double kBaseTemp = 293;             // K
constexpr double kFlowCoefficient = 1.002 / 100;
constexpr double kGasGravity = 0.0696;
constexpr double kGamma = 1.4;
constexpr double kGasConstant = 4124;         // J per kg and K
constexpr double kSuctionPressure = 100000;   // Pa
constexpr double kSecondsPerYear = 31536000;

// The limits belong to the lower count: exactly 5,000,000 Pa takes 2 stages, anything above it 3.
int compressionStages(double pressurePa) {
    const double mpa = pressurePa / 1000000;
    if (mpa > 5) return 3;
    if (mpa > 0.5) return 2;
    return 1;
}

}  // namespace

PipelineResult ComputePipeline(double D, double Q, double T, double L, double f, double P2) {
    PipelineResult r;
    if (D == 0) return r;
    // Set ahead of the arithmetic so that each early return below reports a failure; only the end
    // replaces it.
    r.status = PipelineStatus::Invalid;
    const double standardFlow = Q / (kStandardDensity * kDaysPerYear);
    const double x = standardFlow * std::pow(kBasePressure / kBaseTemp, 1.02) /
                     (kFlowCoefficient * std::pow(D, 2.53));
    const double underRoot =
        std::pow(x, 1 / 0.51) * f * 0.85 * L * T * std::pow(kGasGravity, 0.961) + P2 * P2;
    // A negative diameter or flow gives NaN in the powers above, since their exponents are not
    // whole numbers, and the finiteness test catches it.
    if (!std::isfinite(underRoot) || underRoot < 0) return r;
    // The root is in kPa, as P2 is, and the 1000 makes it Pa. With L = 0 and P2 = 5000 it gives
    // 5,000,000 Pa, the delivery pressure itself.
    const double exact = 1000 * std::sqrt(underRoot);
    if (!storableAsFloat(exact)) return r;
    // The case holds the inlet pressure in its 4-byte field; the compressor
    // raises the gas to that pressure as the file carries it, which can have
    // fewer digits (5000000.5 Pa is filed as 5000000), so the stages and
    // the power are the same on the screen, in the case and read back.
    const double p1 = Decimal::held(exact).value();
    const double filed = Decimal::filed(exact).value();
    const int n = compressionStages(filed);
    // Dividing the exponent by n gives each stage the n-th root of the whole ratio, and the
    // leading n adds the equal stages up.
    const double watts = n * (Q / kSecondsPerYear) * kGasConstant * T * (kGamma / (kGamma - 1)) *
                         (std::pow(filed / kSuctionPressure, (kGamma - 1) / (kGamma * n)) - 1);
    const double kwe = roundHalfEven(watts / 1000, 2);
    if (!storableAsFloat(kwe)) return r;
    r.status = PipelineStatus::Computed;
    r.inletPressure = p1;
    r.compPower = kwe;
    r.stages = n;
    return r;
}

bool CalcPipelineInletPressureAndPower(double D, double Q, double T, double L, double f, double P2, double& P1,
                                       double& W, MessageSink& p) {
    const PipelineResult r = ComputePipeline(D, Q, T, L, f, P2);
    switch (r.status) {
        case PipelineStatus::NoDiameter:
            p.message("You have to enter pipe diameter.\rPlease enter all parameters", MsgIcon::Information, "Enter all parameters");
            return false;
        case PipelineStatus::Invalid:
            p.message("These pipeline parameters give no valid inlet pressure.\r"
                      "Please check the pipe diameter, hydrogen flow, temperature, distance, "
                      "friction factor and delivery pressure.",
                      MsgIcon::Information, "Invalid parameters");
            return false;
        case PipelineStatus::Computed:
            break;
    }
    P1 = r.inletPressure;
    W = r.compPower;
    return true;
}

bool CalcPipelineParamsOfCase(CaseModel& m, MessageSink& p) {
    TechDetH2T& t = m.techH2T;
    double p1 = 0, w = 0;
    // The case holds metres and Pa where the formula wants mm, km and kPa: a 0.5 m pipe goes in as
    // 500.
    if (!CalcPipelineInletPressureAndPower(t.PipeDiameter * 1000.0, m.techZ2IZ.RatedAnnualProd, t.GasTemp,
                                           t.Distance / 1000.0, t.FrictionFactor, t.DeliveryPressure / 1000.0,
                                           p1, w, p))
        return false;
    // Both fields are written only after success, so a refused calculation leaves the earlier pair
    // in place.
    t.InletPressure = static_cast<float>(p1);
    t.CompPower = static_cast<float>(w);
    return true;
}

}  // namespace ovix
