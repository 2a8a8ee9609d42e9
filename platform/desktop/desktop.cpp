/*
 * Builds the platform's services, hands each one those it depends on, and gathers references to
 * them in `platform_`.
 */
#include "platform/desktop/desktop.h"

namespace drawpulse {

// Members are built in the order of their declaration, so each may only use those declared above
// it. `options.device` is read more than once and therefore must not be moved from.
Desktop::Desktop(Options options, Graphics& graphics, Network& network, NativeViews& views)
    : clock_(std::move(options.wallTime)),
      stage_(options.screen, graphics, clock_),
      files_(std::move(options.folders)),
      downloads_(network, files_, clock_),
      system_(stage_, events_, files_, std::move(options.print), std::move(options.openUrl)),
      dialogs_(stage_, events_, options.device),
      ads_(stage_, events_),
      tracking_(dialogs_, files_, clock_),
      scenes_(stage_),
      platform_{.device = options.device,
                .clock = clock_,
                .stage = stage_,
                .scenes = scenes_,
                .events = events_,
                .files = files_,
                .downloads = downloads_,
                .dialogs = dialogs_,
                .views = views,
                .system = system_,
                .ads = ads_,
                .tracking = tracking_} {}

}  // namespace drawpulse
