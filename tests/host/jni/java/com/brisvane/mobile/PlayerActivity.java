package com.brisvane.mobile;

public final class PlayerActivity {
  // What the game last passed in, which it reads back as the user's keyword.
  public static String heard = "";

  public static String getUserKeyword() { return heard; }
  public static void showFAQ(int type) { heard = "faq " + type; }
  public static int getColorHintMarkTestGroup() { return -3; }
  public static boolean isNoAdsPriceSku(String sku) { return sku.equals("remove_ads"); }
  public static String getLaunchURLString() { return null; }
  public static String EUD(String text) { return text.codePointCount(0, text.length()) + text + "\ud83d\udd11"; }

  public static void buyCoins(String sku) { throw new IllegalStateException("no billing for " + sku); }
  public static String getSkuPrice(String sku) { throw new IllegalStateException("no price"); }

  public static void syncTimestamp() throws InterruptedException {
    Thread worker = new Thread(() -> GameMessages.send("ApplicationStart", "OnTimestampSynced", "1800000000"));
    worker.start();
    worker.join();
  }
}
