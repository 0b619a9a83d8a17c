/*
 * Converts between the scales on which springs are described. Designer values go through two
 * straight lines to solver values, while speed and bounciness first become designer values and
 * then take the same route. The registry stores finished configs by name.
 */
#include "frame/spring/spring_config.h"

namespace brisvane {
namespace {

// A straight line through (designer, solver).
struct Scale {
  // One designer unit is worth slope solver units: tension 30 gives 194, and 31 gives 197.62.
  float designer, solver, slope;

  // Zero is kept apart from the line, which would give 85.4 for tension 0 and so leave a pull
  // where none was asked for.
  float ToSolver(float value) const { return value == 0 ? 0 : (value - designer) * slope + solver; }
  float ToDesigner(float value) const { return value == 0 ? 0 : (value - solver) / slope + designer; }
};
constexpr Scale kTension{30, 194, 3.62f};
constexpr Scale kFriction{8, 25, 3};

// Horner's form of ax³ + bx² + cx + d.
float Cubic(float x, float a, float b, float c, float d) { return ((a * x + b) * x + c) * x + d; }

// The friction at which a spring of this tension just does not bounce; three fitted curves.
float NoBounceFriction(float tension) {
  if (tension <= 18) return Cubic(tension, 0.0007f, -0.031f, 0.64f, 1.28f);
  if (tension <= 44) return Cubic(tension, 0.000044f, -0.006f, 0.36f, 2);
  // NaN fails all three comparisons and ends up as 0.
  return tension > 44 ? Cubic(tension, 0.00000045f, -0.000332f, 0.1078f, 5.84f) : 0;
}

RunState<SpringConfigRegistry> registry;

}  // namespace

// Tension becomes (40 - 30) * 3.62 + 194 = 230.2 and friction (7 - 8) * 3 + 25 = 22.
const SpringConfig SpringConfig::DEFAULT = FromDesignerTensionAndFriction(40, 7);

SpringConfig SpringConfig::FromDesignerTensionAndFriction(float designerTension, float designerFriction) {
  return {kTension.ToSolver(designerTension), kFriction.ToSolver(designerFriction)};
}

SpringConfig SpringConfig::FromBouncinessAndSpeed(float bounciness, float speed) {
  // The constructor takes speed first, the reverse of this method's own order.
  const BouncyConversion conversion(speed, bounciness);
  return FromDesignerTensionAndFriction(conversion.GetBouncyTension(), conversion.GetBouncyFriction());
}

float DesignerValueConverter::GetTensionFromDesignerValue(float oValue) { return kTension.ToSolver(oValue); }
float DesignerValueConverter::GetDesignerValueFromTension(float tension) {
  return kTension.ToDesigner(tension);
}
float DesignerValueConverter::GetFrictionFromDesignerValue(float oValue) {
  return kFriction.ToSolver(oValue);
}
float DesignerValueConverter::GetDesignerValueFromFriction(float friction) {
  return kFriction.ToDesigner(friction);
}

BouncyConversion::BouncyConversion(float springSpeed, float springBounciness)
    : speed(springSpeed), bounciness(springBounciness) {
  // An input of 34 gives 1 and 17 gives 0.5. Nothing is clamped, so larger inputs go past 1.
  const auto asFraction = [](float value) { return Normalize(value / 1.7f, 0, 20); };
  // Must be set before the friction, which is derived from it. Speed 17 gives 0.5 + 0.5 * 199.5 =
  // 100.25.
  bouncyTension = ProjectNormal(asFraction(speed), 0.5f, 200);
  // Bounciness 0 gives the full no-bounce friction, and more bounciness moves it towards 0.01. At
  // 17 the fraction is 0.4, eased to 0.64, so 36% of the no-bounce friction remains, plus 0.0064.
  bouncyFriction = QuadraticOutInterpolation(ProjectNormal(asFraction(bounciness), 0, 0.8f),
                                             NoBounceFriction(bouncyTension), 0.01f);
}

float BouncyConversion::Normalize(float value, float startValue, float endValue) {
  return (value - startValue) / (endValue - startValue);
}

float BouncyConversion::ProjectNormal(float n, float start, float end) { return start + n * (end - start); }
float BouncyConversion::LinearInterpolation(float t, float start, float end) {
  return (1 - t) * start + t * end;
}

float BouncyConversion::QuadraticOutInterpolation(float t, float start, float end) {
  // Fast at first, then slower: t = 0.5 already covers 0.75 of the way.
  return LinearInterpolation(2 * t - t * t, start, end);
}

SpringConfigRegistry& SpringConfigRegistry::Instance() { return *registry; }

bool SpringConfigRegistry::AddSpringConfig(const std::string& configName, SpringConfig springConfig) {
  // A name already present keeps its old config, since emplace does not overwrite.
  return springConfigDict.emplace(configName, springConfig).second;
}

float SpringUtil::MapValueFromRangeToRange(float value, float fromLow, float fromHigh, float toLow,
                                           float toHigh) {
  return BouncyConversion::ProjectNormal(BouncyConversion::Normalize(value, fromLow, fromHigh), toLow,
                                         toHigh);
}

}  // namespace brisvane
