// Components that fit a layout to the screen once, when they are created.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Works out the scale at which "preferredWidth" fills the screen less its "horizontalPadding".
class WidthAdjuster : public Component {
 public:
  float ScaleValue() const { return scaleValue; }

 protected:
  WidthAdjuster(float width, float padding) : preferredWidth(width), horizontalPadding(padding) {}
  void Configure(const Json& settings) override;
  float FittingScale() const;

  float scaleValue = 1;

 private:
  float preferredWidth;
  float horizontalPadding;
};

// Shrinks its node on a narrow screen.
class ScreenAdjustor : public WidthAdjuster {
 public:
  ScreenAdjustor() : WidthAdjuster(762, 150) {}

 private:
  void Created() override;
};

// Shrinks its children; with "onlyAmplify" grows them instead, and with "isAmplify" does either.
class AdjustChildren : public WidthAdjuster {
 public:
  AdjustChildren() : WidthAdjuster(1080, 0) {}

 private:
  void Configure(const Json& settings) override;
  void Created() override;

  bool isAmplify = false;
  bool onlyAmplify = false;
};

// Makes room for a notch above "InnerContent", "HowToPlayButton" and "FeedbackButton".
class TopAdjuster : public Component {
  void Created() override;
};

}  // namespace brisvane
