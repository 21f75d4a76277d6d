package org.lexipond;

/** A host with one method that throws and one that works. It lacks all the others. */
public final class LexipondActivity {
    public static void BannerHide() {
        BridgeTest.noteCaller();
        throw new IllegalStateException("no banner to hide");
    }

    public static void IntertialCall() { BridgeTest.noteCaller(); }
}
