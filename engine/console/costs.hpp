#pragma once
// The modelled cost of work, in virtual seconds. The lessons were paced for a
// machine on which drawing took visible time: a pencil trace, a circling ball
// and a growing drop move because each step costs something, and a page of
// prose draws in a fraction of a second. Everything that advances the
// virtual clock without an explicit pause is charged from this one table.

namespace nubelia::cost {

inline constexpr double kCall = 0.0004;      // any drawing statement
inline constexpr double kPixel = 0.000004;   // each pixel written
inline constexpr double kCommand = 0.00015;  // each command of a command string
inline constexpr double kGlyph = 0.0006;     // each character of text, on top of its commands
inline constexpr double kPoll = 0.0002;      // one look at the keyboard
inline constexpr double kClockRead = 0.0001; // one look at the clock
// One step of a figure's own arithmetic that draws nothing, such as testing
// whether a droplet lies in the path of a falling drop: the lessons' loops
// were paced by such work as much as by their drawing.
inline constexpr double kFigureStep = 0.0004;

}  // namespace nubelia::cost
