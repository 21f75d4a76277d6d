package org.lexipond;

/** A host that has every method. */
public final class LexipondActivity {
    public static void TextToSpeech() { BridgeTest.noteCaller(); }
    public static void IntertialCall_Video() { BridgeTest.noteCaller(); }
    public static void IntertialCall() { BridgeTest.noteCaller(); }
    public static void BannerShow_Header() { BridgeTest.noteCaller(); }
    public static void BannerHide() { BridgeTest.noteCaller(); }
    public static void BannerShow_Footer() { BridgeTest.noteCaller(); }
    public static void TakeCamera() { BridgeTest.noteCaller(); }
    public static void deleteiumage() { BridgeTest.noteCaller(); }
    public static void PostOnFaceBook() { BridgeTest.noteCaller(); }
    public static void PostOnTwitter() { BridgeTest.noteCaller(); }
    public static void PostOnEmail() { BridgeTest.noteCaller(); }
    public static void Share() { BridgeTest.noteCaller(); }
    public static void ImageAddInJava() { BridgeTest.noteCaller(); }
    public static void MoreGame() { BridgeTest.noteCaller(); }
    public static void RateGame() { BridgeTest.noteCaller(); }
}
