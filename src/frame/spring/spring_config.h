/*
 * Holds the spring's two constants and the tools to derive them from friendlier numbers. Spring
 * works only with SpringConfig, whose values are on the solver's scale; the converters produce
 * them and the registry shares them by name.
 */
#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct SpringConfig {
  static SpringConfig FromDesignerTensionAndFriction(float designerTension, float designerFriction);
  static SpringConfig FromBouncinessAndSpeed(float bounciness, float speed);
  // Defined in the .cpp file, because the type is still incomplete at this point.
  static const SpringConfig DEFAULT;

  // Left at 0, the spring has no pull and counts as at rest.
  float tension = 0;
  float friction = 0;
};

// Between the designer's scale and the solver's. Each maps 0 to 0.
struct DesignerValueConverter {
  static float GetTensionFromDesignerValue(float oValue);
  static float GetDesignerValueFromTension(float tension);
  static float GetFrictionFromDesignerValue(float oValue);
  static float GetDesignerValueFromFriction(float friction);
};

// Speed and bounciness as designer tension and friction.
class BouncyConversion {
 public:
  // Computes everything at once; the getters only return the stored results.
  BouncyConversion(float springSpeed, float springBounciness);

  float GetSpeed() const { return speed; }
  float GetBounciness() const { return bounciness; }
  // On the designer's scale, so it must go through FromDesignerTensionAndFriction before a spring
  // can use it.
  float GetBouncyTension() const { return bouncyTension; }
  float GetBouncyFriction() const { return bouncyFriction; }

  // The two ends must differ, as their distance is the divisor. Values outside the range give
  // results below 0 or above 1.
  static float Normalize(float value, float startValue, float endValue);
  static float ProjectNormal(float n, float start, float end);
  static float LinearInterpolation(float t, float start, float end);
  static float QuadraticOutInterpolation(float t, float start, float end);

 private:
  float speed;
  float bounciness;
  float bouncyTension;
  float bouncyFriction;
};

class SpringConfigRegistry {
 public:
  static constexpr char DEFAULT_SPRING_CONFIG[] = "default spring config";
  static SpringConfigRegistry& Instance();

  // False when the name is taken, or absent.
  bool AddSpringConfig(const std::string& configName, SpringConfig springConfig);
  bool RemoveSpringConfig(const std::string& configName) { return springConfigDict.erase(configName) > 0; }
  // Removes the default entry too, after which asking for it throws until it is added again.
  void RemoveAllSpringConfigs() { springConfigDict.clear(); }
  bool Contains(const std::string& configName) const { return springConfigDict.contains(configName); }
  // Throws std::out_of_range for an unknown name.
  SpringConfig GetSpringConfig(const std::string& configName) const {
    return springConfigDict.at(configName);
  }

 private:
  // A new registry starts with the default config already in it.
  std::map<std::string, SpringConfig> springConfigDict{{DEFAULT_SPRING_CONFIG, SpringConfig::DEFAULT}};
};

struct SpringUtil {
  // Maps 5 from 0..10 onto 100..200 as 150, and 12 as 220, since it does not clamp.
  static float MapValueFromRangeToRange(float value, float fromLow, float fromHigh, float toLow,
                                        float toHigh);
  // If low is above high, high wins.
  static float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }
};

}  // namespace brisvane
