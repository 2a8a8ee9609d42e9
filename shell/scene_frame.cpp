/*
 * Builds the frame around a page's content and keeps pointers to the parts that change later. The
 * order of construction matters: the bar comes first, its height gives the measures, the measures
 * place the list, and the list's frame places the side menu. Touches on the bar's buttons come
 * back to the frame, which opens the menu, goes back or reloads. The two free functions measure a
 * bar and a page without a frame.
 */
#include "shell/scene_frame.h"

#include "shell/scene_names.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

constexpr Size kBarButtonSize{36, 32};
constexpr Size kRefreshIconSize{16, 16};

// The line hangs by its top edge from the bar's height as it is before the line is added.
Text& addStampLine(NavigationBar& bar, Color color) {
    return bar.add<Text>({.at = {bar.stage().width() / 2, bar.height()},
                          .font = kSystemBoldFont,
                          .size = 12,
                          .color = color,
                          .anchor = kTopEdge});
}

}  // namespace

SceneFrame::SceneFrame(Scene& page, App& app, const FrameOptions& options)
    : app_(app),
      settings_(app.stored.settings().value_or(Settings{})),
      adSettings_(app.stored.adSettings()) {
    if (!options.isHomePage) {
        // The handler captures the app and not the frame, so it does not depend on how long this
        // page lives.
        app.platform.scenes.onDiagnostic(
            [&app](const std::string& line) { app.console.print(line); });
    }

    Group& view = page.view();
    view.add<Shape>(view.stage().screen().area(), options.background);
    addBar(view, options);
    measures_ = measurePage(app, adSettings_, navBar_->height());

    // The list sits in its own group inside the panel group. The side menu adds its parts to the
    // panel group too, so one move slides both.
    auto& panelGroup = view.add<Group>();
    content_ = &panelGroup.add<Group>();
    ListView::Options list = options.list;
    list.frame = options.placeList(measures_);
    // A quarter of the content's height: 800 gives 200.
    list.bottomPadding = measures_.content.height / 4;
    myList_ = &content_->add<ListView>(list);

    // Made last, since it takes references to the stamp line and the cover that addBar creates.
    // The menu button looks up `sideMenu_` only when touched, by which time it is filled.
    sideMenu_.emplace(
        app, SideMenu::Surroundings{page, panelGroup, list.frame, *updateTime_, *updateTimeCover_},
        settings_, adSettings_.colors.first.value, options.sideMenu);
}

void SceneFrame::stamp(const std::string& cacheFile) {
    setStamp(app_.platform.files.modificationTime(cacheFile, Folder::Caches));
}

void SceneFrame::addBar(Group& view, const FrameOptions& options) {
    NavigationBar::Options bar{
        .backgroundColor = adSettings_.colors.first.value,
        .title = options.title,
        .titleColor = kWhite,
        .rightButton =
            BarButton{.size = kBarButtonSize,
                      .defaultFile = "images/menu.png",
                      .overFile = "images/menuOver.png",
                      .onEvent = inPhase(TouchPhase::Began, [this] { sideMenu_->menu(); })}};
    if (!options.isHomePage) {
        bar.leftButton = {.size = kBarButtonSize,
                          .defaultFile = "images/back.png",
                          .overFile = "images/backOver.png",
                          .onEvent = inPhase(TouchPhase::Began, [this] { goBack(); })};
    }
    if (options.onRefresh) {
        auto& refresh = options.isHomePage ? bar.refreshButton : bar.refreshButton2;
        // `reload` is copied into the handler, because `options` is only a reference and may be
        // gone when the icon is touched.
        refresh = {.size = kRefreshIconSize,
                   .defaultFile = "images/refresh.png",
                   .onEvent = inPhase(TouchPhase::Began, [this, reload = options.onRefresh] {
                       onRefreshTouch(reload);
                   })};
    }
    navBar_ = &newNavigationBar(view, bar);

    const double width = view.stage().width();
    const double bottom = navBar_->height();
    view.add<Line>(Point{0, bottom - 1}, Point{width, bottom - 1}, grey(0.35, 0.15), 3);

    updateTime_ = &addStampLine(*navBar_, options.stampColor);
    if (options.stampsCachesFolder) setStamp(app_.platform.files.modificationTime(Folder::Caches));
    // As tall as the stamp line, so `updateTime_` must be set before this. It starts transparent,
    // and the side menu fades it in.
    updateTimeCover_ =
        &navBar_->add<Shape>(Rect{0, bottom, width, stampHeight()}, options.coverColor);
    updateTimeCover_->setAlpha(0);
}

void SceneFrame::setStamp(std::optional<std::time_t> time) {
    // Without a time the line keeps the text it has.
    if (time) updateTime_->setText(formatTime(*time, "Last Updated %x %I:%M:%S %p"));
}

void SceneFrame::goBack() {
    app_.goToFresh(scene::kStatePage);
}

void SceneFrame::onRefreshTouch(const std::function<void()>& reload) {
    Node& icon = *navBar_->refreshIcon();
    // Two turns counted from the present angle; a fixed target of 720 would leave an icon already
    // at 720 still.
    transition(icon,
               {.time = 1000ms, .rotation = icon.rotation() + 720, .easing = Easing::InOutCubic});
    reload();
}

// Makes a temporary bar with a stamp line just to read its height, so it can be called before a
// page exists. The colour has no effect on the result.
double measureFrameBar(Stage& stage) {
    NavigationBar bar(stage, {});
    addStampLine(bar, kBlack);
    return bar.height();
}

PageMeasures measurePage(const App& app, const AdSettings& adSettings, double bar) {
    const Screen& screen = app.platform.stage.screen();
    return {.content = screen.size,
            .bar = bar,
            .storedBanner = adSettings.bannerHeight.value_or(0),
            .liveBanner = app.globalData.bannerHeight,
            .bottomInset = screen.bottomInset};
}

}  // namespace drawpulse
