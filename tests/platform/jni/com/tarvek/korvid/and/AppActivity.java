package com.tarvek.korvid.and;

/** Stands where a phone's activity would. It has no viewMoreGames, so that a missing method is met too. */
public class AppActivity {
    private static int events = 0;

    public static void staticsEvents(String id, String payload) {
        if (id.equals("2")) throw new IllegalStateException("the analytics service is down");
        if (id.equals("5") && payload.equals("1_12_\u00e9\ud83d\udd25")) events++;
    }

    public static int getSoundMask() {
        return 0;
    }

    public static int countEvents() {
        return events;
    }
}
