/*
 * Prints a list of solver moves as driver commands: a stage line and a first wait, then a comment,
 * a tap and a wait for each move, and a closing wait. padPoint and waitAfter hold the per-move
 * choices, so a new move needs an entry in both.
 */
#include "tools/solver/DriverScript.h"

#include <cstdio>
#include <sstream>

namespace solver {

namespace {

// The pad: three columns at getGlidPos(640, 5, c) and two rows at
// getGlidPos(640, 6, r); the catch button at (getGlidPos(640, 5, 3), 110).
constexpr float kColumn[] = {64.0f, 192.0f, 320.0f};
constexpr float kRowFront = 160.0f;
constexpr float kRowBack = 53.0f;
constexpr PadPoint kCatch = {448.0f, 110.0f};

constexpr double kWaitStageStart = 1.0;  // the 0.5 s fade into the stage, with room
constexpr double kWaitStraight = 0.4;    // a 0.3 s step
constexpr double kWaitArc = 0.6;         // a 0.471 s arc
constexpr double kWaitCatch = 0.1;
constexpr double kWaitEnd = 1.0;         // the clear presentation starts

// %g drops trailing zeros, so 64.0 prints as "64" and 0.4 as "0.4".
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

PadPoint padPoint(SolverMove m) {
    switch (m) {
    case SolverMove::LFront: return {kColumn[0], kRowFront};
    case SolverMove::Front: return {kColumn[1], kRowFront};
    case SolverMove::RFront: return {kColumn[2], kRowFront};
    case SolverMove::LBack: return {kColumn[0], kRowBack};
    case SolverMove::Back: return {kColumn[1], kRowBack};
    case SolverMove::RBack: return {kColumn[2], kRowBack};
    // Catch and release are the same button.
    case SolverMove::Catch:
    case SolverMove::Release: return kCatch;
    }
    return kCatch;
}

double waitAfter(SolverMove m) {
    switch (m) {
    case SolverMove::Front:
    case SolverMove::Back: return kWaitStraight;
    case SolverMove::Catch:
    case SolverMove::Release: return kWaitCatch;
    // Covers the four diagonal moves. A new kind of move would also land here and get the arc's
    // wait without notice.
    default: return kWaitArc;
    }
}

std::string writeDriverScript(int lStage, const std::vector<SolverMove>& aryMove, const std::string& comment) {
    std::ostringstream out;
    // The comment must be a single line, as only its start gets a '#'.
    if (!comment.empty()) out << "# " << comment << "\n";
    out << "stage " << lStage << "\n";
    out << "wait " << number(kWaitStageStart) << "\n";
    // A Front move comes out as "tap 192 160" followed by "wait 0.4".
    for (SolverMove m : aryMove) {
        const PadPoint p = padPoint(m);
        out << "# " << moveName(m) << "\n";
        out << "tap " << number(p.x) << ' ' << number(p.y) << "\n";
        out << "wait " << number(waitAfter(m)) << "\n";
    }
    out << "wait " << number(kWaitEnd) << "\n";
    return out.str();
}

}  // namespace solver
