#pragma once
// The lesson's stored tables, read in order from their start: the solar
// spectrum above the atmosphere and at the surface, and the mean annual
// radiation at the surface by latitude.

#include <array>
#include <span>

namespace nubelia::lizo7 {

// Wavelength in microns and energy in the chart's relative unit, both in
// single precision as stored: the wavelength labels are found by comparing
// the stored wavelengths with single-precision constants.
struct SpectrumPair {
    float wavelength;
    float energy;
};

enum class Spectrum { Top, Ground };

// Top: the solar energy reaching the top of the atmosphere, 40 pairs.
// Ground: what reaches the surface, with its absorption bands, 41 pairs.
std::span<const SpectrumPair> SpectrumTable(Spectrum which);

// One row per 10 degrees of latitude from the north pole to the south
// pole: diffuse, direct and global radiation.
struct ZonalRow {
    float diffuse;
    float direct;
    float global;
};
inline constexpr int kZonalRows = 18;
const std::array<ZonalRow, kZonalRows>& ZonalRadiation();

}  // namespace nubelia::lizo7
