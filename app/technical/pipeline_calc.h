#pragma once
// Pressure needed at the inlet of a hydrogen pipeline and the power of the
// multistage compressor that raises the gas from 1 bar to it.

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

enum class PipelineStatus {
    Computed,
    NoDiameter,  // a diameter of 0: nothing computed
    Invalid,     // no real, finite answer (a negative diameter or flow, a
                 // negative term under the root, a result beyond a 4-byte real)
};

struct PipelineResult {
    PipelineStatus status = PipelineStatus::NoDiameter;
    double inletPressure = 0;  // Pa
    double compPower = 0;      // kWe, rounded to 2 decimals
    int stages = 0;            // 1 up to 0.5 MPa, 2 up to 5 MPa, 3 above
};

// D pipe diameter in mm, Q hydrogen flow in kg per year, T gas temperature in
// K, L length in km, f friction factor, P2 delivery pressure in kPa. The
// Panhandle-B relation in SI units solved for the upstream pressure, then the
// adiabatic compression of the mass flow in stages of equal ratio, up to that
// pressure as a 4-byte field holds it. No message.
PipelineResult ComputePipeline(double D, double Q, double T, double L, double f, double P2);

// As above, writing P1 (Pa) and W (kWe) only when computed. A zero diameter
// shows "You have to enter pipe diameter." / "Please enter all parameters";
// input that has no real answer is refused with a message of its own. True
// when P1 and W were written.
bool CalcPipelineInletPressureAndPower(double D, double Q, double T, double L, double f, double P2, double& P1,
                                       double& W, MessageSink& p);

// The case-model use: the H2T's pipe diameter, temperature, distance,
// friction factor and delivery pressure with the rated generation of one Z2IZ
// unit, into InletPressure and CompPower. The caller decides when it applies
// (pipeline transport with the built-in formulation).
bool CalcPipelineParamsOfCase(CaseModel& m, MessageSink& p);

}  // namespace ovix
