/*
 * Gathers the host's services in one aggregate that owns none of those it refers to, so the host
 * must keep them alive for as long as it is used.
 */
#pragma once

#include "platform/ads.h"
#include "platform/app_events.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/display/stage.h"
#include "platform/downloads.h"
#include "platform/files.h"
#include "platform/native_views.h"
#include "platform/scenes.h"
#include "platform/system.h"
#include "platform/tracking_consent.h"

namespace drawpulse {

/// Every service that a host hands to the app.
struct Platform {
    Device device;
    // References must be bound when the struct is made, and rule out assigning it later.
    Clock& clock;
    Stage& stage;
    Scenes& scenes;
    AppEvents& events;
    Files& files;
    Downloads& downloads;
    Dialogs& dialogs;
    NativeViews& views;
    System& system;
    Ads& ads;
    TrackingConsent& tracking;
};

}  // namespace drawpulse
