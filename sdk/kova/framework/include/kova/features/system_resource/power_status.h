#pragma once

namespace kova { namespace features { namespace system_resource {

// Values of PowerStatus::dockingStatus.
enum DockingStatus : int
{
    DockingStatusUnknown = 0,
    DockingStatusOnDock = 1,
    DockingStatusNotOnDock = 2
};

// Values of PowerStatus::sleepMode.
enum SleepMode : int
{
    SleepModeUnknown = 0,
    SleepModeAwake = 1,
    SleepModeWakingUp = 2,
    SleepModeAsleep = 3
};

// Values of PowerStatus::powerStage.
enum PowerStage : int
{
    PowerStageUnknown = 0,
    PowerStageStarting = 1,
    PowerStageRunning = 2,
    PowerStageRestarting = 3,
    PowerStageShuttingDown = 4,
    PowerStageError = 5
};

struct PowerStatus
{
    bool isDCConnected = false;
    int dockingStatus = DockingStatusUnknown; // DockingStatus
    bool isCharging = false;
    int batteryPercentage = 0;                // 0 to 100
    int sleepMode = SleepModeUnknown;         // SleepMode
    int powerStage = PowerStageUnknown;       // PowerStage
};

}}} // namespace kova::features::system_resource
