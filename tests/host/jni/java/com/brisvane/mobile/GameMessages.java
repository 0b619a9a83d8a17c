package com.brisvane.mobile;

final class GameMessages {
  static native void send(String object, String method, String text);
}
