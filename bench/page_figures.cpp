#include "bench/page_figures.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <malloc.h>
#include <unistd.h>

#include "bench/process.h"
#include "bench/timing.h"
#include "platform/json.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_picture.h"
#include "shell/scene_names.h"
#include "tests/support/app_driver.h"
#include "tools/sample_service/result_stories.h"

namespace drawpulse::bench {
namespace {

constexpr Screen kScreen{.scale = 3};
constexpr Point kOnList{195, 600};

QImage makeFrame() {
    QImage frame(pixelsToHold(kScreen.size, kScreen.scale), formatFor(true));
    frame.fill(Qt::white);
    return frame;
}

/// The machine's own speed moves from second to second, so the copy is timed now and then as
/// the work goes, and the median of those times stands beside the work.
class CopyOfTheFrame {
public:
    void time() {
        times_.push_back(
            steadyTimeOf([&] { std::memcpy(to_.bits(), from_.bits(), from_.sizeInBytes()); }));
    }
    Baseline<Duration> baseline() const { return {median(times_), "a copy of the frame"}; }

private:
    // Kept, so that the work between two copies finds memory as it would without them.
    const QImage from_ = makeFrame();
    QImage to_ = makeFrame();
    Times times_;
};

/// The app on the page of its first game, painted into one buffer as a window is.
class GameDriver : public AppDriver {
public:
    GameDriver() : AppDriver({.screen = kScreen}) {
        config.debugMode = false;  // The driver would keep every line.
        startAt(scene::kGamePage);
        show();
    }

    MenuData game() { return app().stored.settings().value_or(Settings{}).menuInfo.at(0); }

    /// Tells whether there was anything new to paint.
    bool show() {
        if (!stage().needsPaint()) return false;
        QtCanvas canvas(frame_, kScreen.size, kScreen.scale);
        stage().paint(canvas);
        return true;
    }

    /// Reloads the page, and times it from the arrival of `document` to the painted frame.
    Duration fill(const std::string& document) {
        resume();
        return timeOf([&] {
            network().finish("gamepage", document);
            show();
        });
    }

    /// Times the next frame, if it paints.
    void timeFrame(Times& times) {
        bool painted = false;
        const Duration time = timeOf([&] {
            advance(kFrameTime);
            painted = show();
        });
        if (painted) times.push_back(time);
    }

    void timeAnimation(Times& times) {
        while (platform().clock.isAnimating()) timeFrame(times);
    }

    void timeScrollingBy(double step, Times& times) {
        wheel(kOnList, step);
        timeFrame(times);
    }

    void expect(bool holds, const std::string& what) {
        if (!holds) throw std::runtime_error("on the page " + page() + ", " + what + " failed");
    }

private:
    QImage frame_ = makeFrame();
};

/// Down and up again, so briskly that every fourth frame or so brings a new row. Each driver
/// scrolls a frame in turn, so that whatever else the machine does weighs on all alike.
void timeScrolling(const std::vector<std::pair<GameDriver*, Times*>>& lists) {
    constexpr int kFramesEachWay = 300;
    for (const double step : {-30, 30}) {
        for (int count = 0; count < kFramesEachWay; ++count) {
            for (const auto& [driver, times] : lists) driver->timeScrollingBy(step, *times);
        }
    }
}

/// The sample service's game document, lengthened with later draws that no page has shown yet.
std::string documentOf(std::size_t draws) {
    constexpr std::time_t kLongerThanOneDocument = std::time_t{150} * 24 * 60 * 60;
    const sample_service::Game& game = *sample_service::findGame(GameDriver().game().gameId);
    Json stories = Json::array();
    for (std::time_t now = Phone::kFirstWallTime; stories.size() < draws;) {
        now += kLongerThanOneDocument;
        const Json more = sample_service::gameStories(game, now);
        // Only the first story of all has the buttons.
        stories.insert(stories.end(), more.begin() + (stories.empty() ? 0 : 1), more.end());
    }
    stories.get_ref<Json::array_t&>().resize(draws);
    return stories.dump();
}

Memory heapInUse() {
    const auto heap = mallinfo2();
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)};
}

}  // namespace

Figures measureFrames() {
    constexpr int kRounds = 20;
    constexpr int kRoundsOfACopy = 5;
    GameDriver driver;
    CopyOfTheFrame copy;
    Times slide;
    Times fade;
    for (int round = 0; round < kRounds; ++round) {
        if (round % kRoundsOfACopy == 0) copy.time();
        for (int way = 0; way < 2; ++way) {
            driver.tapImage("images/menu.png");
            driver.timeAnimation(slide);
        }
        driver.tap(kOnList);
        driver.expect(driver.overlay() == scene::kPayouts, "opening the payouts");
        driver.network().finishAll();
        driver.timeAnimation(fade);
        driver.tapImage("images/close.png");
        driver.settle();
    }

    Times scroll;
    driver.fill(documentOf(100));
    for (int round = 0; round < 3; ++round) {
        copy.time();
        timeScrolling({{&driver, &scroll}});
    }
    copy.time();

    const Baseline<Duration> baseline = copy.baseline();
    Figures figures;
    const auto add = [&](const char* what, const Times& times, const char* medianGoal) {
        figures.push_back(compare(what, median(times), baseline, medianGoal));
        figures.push_back(compare("  99th percentile", percentile(times, 99), baseline, "ratio 8"));
    };
    add("a frame of scrolling: median", scroll, "ratio 3");
    // What an animation must not do is miss a frame now and then, so only its tail has a goal.
    add("a frame of the menu's slide: median", slide, "");
    add("a frame of the payouts' fade: median", fade, "");
    return figures;
}

Figures measureLists() {
    constexpr int kRounds = 9;
    struct List {
        std::string document;
        Times fills;
        Times frames;
    };
    List hundred{documentOf(100)};
    List thousand{documentOf(1000)};
    List tenThousand{documentOf(10'000)};

    // A new app each time, so that it knows none of the texts.
    CopyOfTheFrame copy;
    for (int round = 0; round < kRounds; ++round) {
        for (List* list : {&hundred, &thousand, &tenThousand}) {
            list->fills.push_back(GameDriver().fill(list->document));
        }
        copy.time();
    }

    GameDriver shorter;
    shorter.fill(hundred.document);
    GameDriver longer;
    longer.fill(tenThousand.document);
    constexpr double kFarDown = -500'000;
    longer.wheel(kOnList, kFarDown);
    longer.settle();
    // Of two lists of the same rows, the one that scrolls second in each turn took up to 2 % less
    // time than the other, so each list comes second in half of the rounds.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::pair<GameDriver*, Times*>> lists{{&shorter, &hundred.frames},
                                                          {&longer, &tenThousand.frames}};
        if (round % 2 == 1) std::ranges::reverse(lists);
        timeScrolling(lists);
    }

    const Duration hundredFill = median(hundred.fills);
    const Duration thousandFill = median(thousand.fills);
    return {compare("filling a list: 100 draws", hundredFill, {Phone::kFrameTime, "one frame"},
                    "ratio 1"),
            compare("  the same fill", hundredFill, copy.baseline(), "ratio 15"),
            compare("  1,000 draws", thousandFill, {hundredFill, "100 draws"}, "ratio 10"),
            compare("  10,000 draws", median(tenThousand.fills), {thousandFill, "1,000 draws"},
                    "ratio 10"),
            compare("  a frame of scrolling them", median(tenThousand.frames),
                    {median(hundred.frames), "100 draws"}, "ratio 1")};
}

Figures measurePageChanges() {
    GameDriver driver;
    const std::string game = driver.game().gamename;
    const auto arrive = [&driver](const char* page) {
        driver.finishAll();
        driver.expect(driver.page() == page, std::string("going to ") + page);
        driver.show();
    };
    const auto changePages = [&](int count) {
        constexpr int kChangesOfARound = 4;
        for (int done = 0; done < count; done += kChangesOfARound) {
            driver.tap("Predictions");
            arrive(scene::kPredictions);
            driver.chooseFromMenu("Settings");
            arrive(scene::kSettings);
            driver.tapImage("images/back.png");
            arrive(scene::kStatePage);
            driver.chooseFromMenu(game);
            arrive(scene::kGamePage);
        }
    };

    changePages(20);  // Fills the caches.
    const Memory heap = heapInUse();
    const Memory resident = residentMemory(getpid());
    changePages(1000);
    return {
        compare("after 1,000 page changes: heap in use", heapInUse(), {heap, "before"}, "ratio 1"),
        compare("  resident memory", residentMemory(getpid()), {resident, "before"}, "ratio 1")};
}

}  // namespace drawpulse::bench
