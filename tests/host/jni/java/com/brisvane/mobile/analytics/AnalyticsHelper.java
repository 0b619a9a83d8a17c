package com.brisvane.mobile.analytics;

import com.brisvane.mobile.PlayerActivity;

// The class that the game looks for after this one, FirebaseAnalyticsHelper, is missing on purpose.
public final class AnalyticsHelper {
  public static void sendEvents(String category, String action, String label) {
    PlayerActivity.heard = category + "|" + action + "|" + label;
  }
}
