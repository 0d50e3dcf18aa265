/// The queue of short messages that rise from the middle of the screen, one after another.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

class LogManager {
public:
    static LogManager* getInstance();

    /// `colorIndex` is an index into the quality colours (Feedback.h).
    void pushLog(std::string text, int colorIndex);

    struct _LogData {
        int colorIndex;
        std::string logText;
    };
    /// The messages still waiting, newest first.
    std::deque<_LogData> logDatas;

private:
    void startShowLog();
    void stopShowLog();
    void showLog();

    std::int64_t lastShowTime = 0;
};
