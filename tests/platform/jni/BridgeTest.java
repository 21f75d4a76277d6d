package org.lexipond;

import java.util.ArrayList;
import java.util.List;

/**
 * Plays the Android host's part on a real virtual machine. The argument says which activity is on
 * the class path: "willing", "faulty" or "absent". An error that a request leaves pending is
 * thrown as soon as a native method returns, and so fails the test.
 */
public final class BridgeTest {
    private static final List<String> calls = new ArrayList<>();
    private static Thread lastCaller;
    private static Runnable onCall = () -> {};

    /** Runs the library's own main function. */
    private static native int runMain();

    private static native void pushQuitEvent();

    /** Taps through the menu to a play area and back. True if it arrives. */
    private static native boolean walkThroughTheGame();

    /**
     * Sends all fifteen from a thread of its own, which the machine knows already or not. True if
     * that thread is attached afterwards.
     */
    private static native boolean sendAll(boolean fromUnknownThread);

    /** Sends all fifteen so many times, and returns how many local references that has left. */
    private static native int referencesLeakedBy(int rounds);

    static synchronized void noteCaller() {
        calls.add(new Throwable().getStackTrace()[1].getMethodName());
        lastCaller = Thread.currentThread();
        onCall.run();
    }

    private static void expect(String what, Object actual, Object expected) {
        if (!actual.equals(expected)) {
            throw new AssertionError(what + ": " + actual + ", not " + expected);
        }
    }

    private static synchronized void expectCalls(String what, String expected) {
        expect(what, String.join(" ", calls), expected);
        calls.clear();
    }

    private static void check(String callsOfWalk, String callsOfAll) {
        expect("the game goes on", walkThroughTheGame(), true);
        expectCalls("the game's requests", callsOfWalk);

        expect("a known thread stays attached", sendAll(false), true);
        expectCalls("requests from a known thread", callsOfAll);

        expect("an unknown thread stays attached", sendAll(true), false);
        expectCalls("requests from an unknown thread", callsOfAll);
        expect("its Java thread lives", lastCaller != null && lastCaller.isAlive(), false);

        expect("local references leaked", referencesLeakedBy(400), 0);
        calls.clear();
    }

    public static void main(String[] arguments) {
        System.loadLibrary("Lexipond");
        System.loadLibrary("bridge_probe");

        switch (arguments[0]) {
            case "willing" -> {
                check("BannerHide BannerHide MoreGame RateGame BannerHide BannerShow_Footer"
                        + " BannerHide IntertialCall",
                    "TextToSpeech IntertialCall_Video IntertialCall BannerShow_Header BannerHide"
                        + " BannerShow_Footer TakeCamera deleteiumage PostOnFaceBook PostOnTwitter"
                        + " PostOnEmail Share ImageAddInJava MoreGame RateGame");
                onCall = BridgeTest::pushQuitEvent;
                expect("exit status", runMain(), 0);
                expectCalls("requests at launch", "BannerHide");
            }
            case "faulty" -> check("BannerHide BannerHide BannerHide BannerHide IntertialCall",
                "IntertialCall BannerHide");
            case "absent" -> check("", "");
            default -> throw new IllegalArgumentException(arguments[0]);
        }
    }
}
