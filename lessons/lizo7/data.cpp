/*
 * Holds the lesson's fixed tables and hands them out as read-only views without copying. The
 * tables are compile-time constants with static storage, so a returned span or reference stays
 * valid for the whole run.
 */
#include "lessons/lizo7/data.hpp"

namespace nubelia::lizo7 {

namespace {

constexpr std::array<SpectrumPair, 40> kSpectrumTop{{
    {0.22f, 0.05f}, {0.24f, 0.08f}, {0.26f, 0.2f},  {0.27f, 0.37f}, {0.275f, 0.33f}, {0.28f, 0.4f},
    {0.3f, 0.9f},   {0.31f, 0.84f}, {0.32f, 1.65f}, {0.33f, 1.58f}, {0.34f, 1.7f},   {0.355f, 1.65f},
    {0.36f, 1.9f},  {0.39f, 1.58f}, {0.4f, 1.6f},   {0.42f, 2.77f}, {0.43f, 2.7f},   {0.44f, 2.8f},
    {0.46f, 3.1f},  {0.47f, 3.05f}, {0.48f, 3.1f},  {0.5f, 3.1f},   {0.505f, 2.94f}, {0.51f, 2.95f},
    {0.52f, 2.8f},  {0.53f, 2.7f},  {0.55f, 2.84f}, {0.58f, 2.65f}, {0.6f, 2.64f},   {0.7f, 2.13f},
    {0.8f, 1.7f},   {0.9f, 1.35f},  {1.0f, 1.04f},  {1.2f, 0.7f},   {1.4f, 0.5f},    {1.6f, 0.31f},
    {1.8f, 0.2f},   {2.0f, 0.16f},  {3.0f, 0.06f},  {4.0f, 0.03f},
}};

// Energies such as 0.0001 put the curve practically on the base line, 0.0025 pixel above it.
constexpr std::array<SpectrumPair, 41> kSpectrumGround{{
    {0.3f, 0.02f},   {0.305f, 0.4f},  {0.32f, 0.7f},   {0.345f, 0.8f},   {0.38f, 1.0f},    {0.41f, 1.6f},
    {0.52f, 2.6f},   {0.53f, 2.6f},   {0.54f, 2.55f},  {0.68f, 1.7f},    {0.69f, 1.75f},   {0.7f, 1.65f},
    {0.72f, 1.65f},  {0.73f, 1.8f},   {0.74f, 1.8f},   {0.77f, 0.8f},    {0.8f, 1.3f},     {0.82f, 1.4f},
    {0.86f, 1.1f},   {0.88f, 1.2f},   {0.9f, 1.1f},    {0.95f, 0.6f},    {0.98f, 0.9f},    {1.06f, 0.84f},
    {1.18f, 0.4f},   {1.19f, 0.58f},  {1.24f, 0.55f},  {1.4f, 0.001f},   {1.42f, 0.2f},    {1.43f, 0.25f},
    {1.52f, 0.22f},  {1.64f, 0.2f},   {1.84f, 0.0001f}, {1.92f, 0.0001f}, {2.0f, 0.04f},   {2.3f, 0.07f},
    {2.4f, 0.001f},  {2.5f, 0.0001f}, {2.8f, 0.04f},   {3.0f, 0.0001f},  {4.0f, 0.04f},
}};

// In kilocalories per square centimetre per year, as the chart's unit says.
constexpr std::array<ZonalRow, kZonalRows> kZonalRadiation{{
    {15, 15, 34}, {17, 14, 34}, {20, 21, 39}, {21, 30, 50}, {25, 42, 65}, {27, 50, 75},
    {29, 52, 85}, {33, 50, 81}, {35, 46, 80}, {33, 50, 81}, {29, 53, 83}, {25, 48, 73},
    {22, 39, 65}, {20, 20, 48}, {18, 15, 38}, {19, 19, 36}, {15, 30, 44}, {12, 35, 48},
}};

}  // namespace

// The tables differ in length, so callers must take the count from the span.
std::span<const SpectrumPair> SpectrumTable(Spectrum which) {
    if (which == Spectrum::Top) return kSpectrumTop;
    return kSpectrumGround;
}

const std::array<ZonalRow, kZonalRows>& ZonalRadiation() { return kZonalRadiation; }

}  // namespace nubelia::lizo7
