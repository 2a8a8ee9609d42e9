#include "screens/results/earlier_state_pages.h"

#include "screens/results/state_page.h"

namespace drawpulse {
namespace {

constexpr Color kCyan{0, 1, 1};
constexpr Color kPink{1, 0.5, 0.79};
constexpr Color kRed{1, 0, 0};

/// The home page's list, but with its top this far below the banner's height.
template <int kGap>
Rect belowBanner(const PageMeasures& page) {
    Rect list = clearOfBanner(page);
    if (page.storedBanner != 0) list.y = page.bar + page.storedBanner + kGap;
    return list;
}

/// Its "Last Updated" line starts out covered, and a coloured line marks the bar's lower edge.
class EarlierStatePage : public StatePage {
public:
    EarlierStatePage(const Setup& setup, App& app, ListPlacement placeList, Color lineColor,
                     bool storesBarHeight)
        : StatePage(setup, app,
                    {.placeList = placeList,
                     .coverColor = kCyan,
                     .storesBarHeight = storesBarHeight,
                     .asksTrackingInSimulator = true}) {
        frame().updateTimeCover().setAlpha(1);
        const PageMeasures& page = frame().measures();
        view().add<Line>(Point{0, page.bar}, Point{page.content.width, page.bar}, lineColor);
    }
};

}  // namespace

void addEarlierStatePages(App& app) {
    Scenes& scenes = app.platform.scenes;
    scenes.add<EarlierStatePage>(scene::kStatePageNowCopy, std::ref(app), belowBanner<50>, kPink,
                                 /*storesBarHeight=*/true);
    scenes.add<EarlierStatePage>(scene::kStatePageOld, std::ref(app), belowBanner<0>, kRed,
                                 /*storesBarHeight=*/false);
}

}  // namespace drawpulse
