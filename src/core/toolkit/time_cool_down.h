#pragma once

/// A countdown that its owner steps once a second.
struct TimeCoolDown {
    int minute;
    int second;
    int hours;

    TimeCoolDown(int hour, int min, int sec) : minute(min), second(sec), hours(hour) {}

    void CoolDownSec();

    /// True from the step after 0:00:00.
    bool isFinishCount() const { return hours < 0 || minute < 0 || second < 0; }

    /// What is left, in seconds.
    int GetSecondTime() const;
};
