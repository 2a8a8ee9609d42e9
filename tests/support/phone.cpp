/*
 * Runs the app inside a test and plays the part of its user. boot() builds the desktop app over a
 * temporary folder and fills platform_, through which the other methods reach its clock and
 * events. Time moves in frames that the test asks for, and each touch, key or resize ends in a
 * frame, so that its effects are there when the call returns. The finders turn texts and images
 * into points to touch.
 */
#include "tests/support/phone.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/qt/headless.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_graphics.h"

namespace drawpulse {
namespace {

template <class T, class Name>
T* frontmost(const std::vector<T*>& nodes, std::string_view wanted, Name name) {
    // Searched from the end, so of several nodes with the same name the last in the list wins.
    const auto found = std::ranges::find(nodes.rbegin(), nodes.rend(), wanted, name);
    return found == nodes.rend() ? nullptr : *found;
}

}  // namespace

// The functions given to network_ and ads_ use platform_, which is empty until boot() fills it.
Phone::Phone(const Options& options)
    : options_(options),
      folders_{.documents = dataFolder_.path() / "documents",
               .caches = dataFolder_.path() / "caches",
               .temporary = dataFolder_.path() / "tmp",
               .photos = dataFolder_.path() / "photos",
               .resources = DRAWPULSE_RESOURCES},
      graphics_(makeQtGraphics(folders_.resources, options.screen.scale)),
      network_([this] { return wallTime(); }, [this] { frame(); }),
      ads_([this] { frame(); }),
      views_(options.device, folders_.temporary, options.service, options.realWebViews) {
    boot();
}

void Phone::reboot() {
    // Read while the old app's clock is still there. wallTime() counts on from this, so the date
    // survives the restart.
    wallTimeAtBoot_ = wallTime();
    // The app goes before the records are cleared, so nothing it does on its way out stays in
    // them. Its files in dataFolder_ are kept.
    desktop_.reset();
    network_.clear();
    console_.clear();
    openedUrls_.clear();
    boot();
}

void Phone::boot() {
    desktop_.emplace(
        Desktop::Options{
            .screen = options_.screen,
            .device = options_.device,
            .folders = folders_,
            .wallTime = [this] { return wallTime(); },
            .print = [this](std::string_view line) { console_.emplace_back(line); },
            .openUrl = [this](const std::string& address) { openedUrls_.push_back(address); }},
        *graphics_, options_.network ? *options_.network : network_, views_);

    // Everything is passed through from the desktop but the ads: ads_ takes their place and is
    // given the real ones to watch.
    const Platform& real = desktop_->platform();
    ads_.watch(real.ads, real.clock);
    platform_.emplace(Platform{.device = real.device,
                               .clock = real.clock,
                               .stage = real.stage,
                               .scenes = real.scenes,
                               .events = real.events,
                               .files = real.files,
                               .downloads = real.downloads,
                               .dialogs = real.dialogs,
                               .views = real.views,
                               .system = real.system,
                               .ads = ads_,
                               .tracking = real.tracking});
}

void Phone::frame() {
    runFrame(platform_->clock.now());
}

void Phone::runFrame(Duration time) {
    // What an animation or a frame listener posts is due at once, and gets a frame of its own.
    constexpr int kMostFrames = 1000;
    for (int count = 0; count < kMostFrames; ++count) {
        stage().runFrame(time);
        const auto timer = platform_->clock.nextTimer();
        if (!timer || *timer > time) return;
    }
    throw std::runtime_error("The app never stops posting events.");
}

void Phone::advance(Duration time) {
    const Clock& clock = platform_->clock;
    const Duration end = clock.now() + time;
    frame();
    while (clock.now() < end) {
        // With timers at 50 and 300 ms and nothing animating, advance(200ms) from 0 runs frames at
        // 0, 50 and 200. runFrame() returns only when no timer is due, so `next` lies ahead of the
        // clock.
        Duration next = std::min(end, clock.nextTimer().value_or(end));
        if (clock.isAnimating()) next = std::min(next, clock.now() + kFrameTime);
        runFrame(next);
    }
}

// Waits for animations alone: a timer still pending does not hold it up. The 30 seconds are the
// app's, not real ones.
void Phone::settle() {
    const Clock& clock = platform_->clock;
    const Duration deadline = clock.now() + 30'000ms;
    frame();
    while (clock.isAnimating()) {
        if (clock.now() > deadline) throw std::runtime_error("An animation never ends.");
        advance(kFrameTime);
    }
}

// Waits in real time while Qt's events are handled. The frames run at the clock's present time, so
// waiting here brings no later timer due. `holds` may be asked many times and has to bear that.
bool Phone::eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (frame(); !holds(); frame()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Headless::processEvents(20ms);
    }
    return true;
}

std::time_t Phone::wallTime() const {
    // Whole seconds, rounded down: 2.7 s after a boot at 1000 it is 1002.
    return wallTimeAtBoot_ +
           std::chrono::floor<std::chrono::seconds>(platform_->clock.now()).count();
}

void Phone::press(Point at) {
    touch(TouchPhase::Began, at);
}

void Phone::moveTo(Point at) {
    touch(TouchPhase::Moved, at);
}

void Phone::release() {
    touch(TouchPhase::Ended, finger_);
}

void Phone::tap(Point at) {
    press(at);
    release();
}

void Phone::drag(Point from, Point to) {
    stroke(from, to, 10);
    // The finger rests before it lifts, unlike in fling(), which lifts right after the last move.
    advance(200ms);
    release();
}

void Phone::fling(Point from, Point to) {
    stroke(from, to, 5);
    release();
}

void Phone::touch(TouchPhase phase, Point at) {
    finger_ = at;
    stage().touches().touch(phase, at);
    frame();
}

void Phone::stroke(Point from, Point to, int frames) {
    press(from);
    for (int step = 1; step <= frames; ++step) {
        advance(kFrameTime);
        // From 0 to 100 in 10 frames the finger goes to 10, 20 and so on. The last share is
        // exactly 1, so the stroke ends at `to` itself.
        const double share = static_cast<double>(step) / frames;
        moveTo({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
}

void Phone::wheel(Point at, double distance) {
    stage().touches().wheel(at, distance);
    frame();
}

bool Phone::key(const std::string& name) {
    key(name, KeyEvent::Phase::Down);
    return key(name, KeyEvent::Phase::Up);
}

bool Phone::key(const std::string& name, KeyEvent::Phase phase) {
    const auto type = phase == KeyEvent::Phase::Down ? QEvent::KeyPress : QEvent::KeyRelease;
    if (name == kBackKey) return send({type, Qt::Key_Escape, {}});
    const QString text = QString::fromStdString(name);
    // Qt numbers letter keys by their capitals, so "a" is sent as key 65 with the text "a". The
    // name must not be empty, for its first character is taken.
    return send({type, static_cast<int>(text.toUpper().toUcs4().front()), {}, text});
}

void Phone::type(const std::string& text) {
    // Split by code points, not UTF-16 units, so that a character made of two units is sent whole.
    for (const char32_t character : QString::fromStdString(text).toStdU32String()) {
        key(QString::fromUcs4(&character, 1).toStdString());
    }
}

void Phone::typeKeys(const std::string& keys) {
    // Takes chords as Qt writes them, such as "Ctrl+A, Ctrl+C", four at most. Their events carry
    // no text.
    const QKeySequence sequence(QString::fromStdString(keys));
    for (int index = 0; index < sequence.count(); ++index) {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            send({type, sequence[index].key(), sequence[index].keyboardModifiers()});
        }
    }
}

void Phone::commit(const std::string& text) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    views_.takeComposition(event);
    frame();
}

bool Phone::send(QKeyEvent&& event) {
    const bool taken = deliverKey(event, views_, platform_->events);
    frame();
    return taken;
}

void Phone::resume() {
    platform_->events.system.notify(SystemEvent::Resume);
    frame();
}

void Phone::resize(Size size) {
    // The stage comes first, so that the listeners find the new size.
    stage().resize(size);
    platform_->events.resize.notify();
    frame();
}

std::vector<std::string> Phone::texts() const {
    std::vector<std::string> texts;
    for (const Text* text : findAll<Text>()) texts.push_back(text->text());
    return texts;
}

Text* Phone::findText(std::string_view text) const {
    return frontmost(findAll<Text>(), text, &Text::text);
}

Image* Phone::findImage(std::string_view file) const {
    return frontmost(findAll<Image>(), file, &Image::file);
}

Point Phone::placeOf(const Node& node) const {
    for (const Sighting& sighting : inView()) {
        // The middle of the part in view, not of the node: for one from -20 to 20 in a window that
        // starts at 0, that is 10. Nodes that cover it are not considered.
        if (sighting.node == &node) return sighting.part.center();
    }
    failToFind("The node");
}

Point Phone::placeOf(std::string_view text) const {
    if (const Text* node = findText(text)) return placeOf(*node);
    failToFind("The text \"" + std::string(text) + '"');
}

Point Phone::placeOfImage(std::string_view file) const {
    if (const Image* node = findImage(file)) return placeOf(*node);
    failToFind("The image " + std::string(file));
}

void Phone::gather(const Group& group, Rect window, std::vector<Sighting>& sightings) {
    // `window` is a copy, so a clip narrows it for this group's descendants and not for its
    // siblings.
    if (group.clip()) window = window.intersected(group.stageBounds());
    if (window.width == 0 || window.height == 0) return;
    for (const auto& child : group.children()) {
        if (!child->isVisible() || child->alpha() == 0) continue;
        const Rect bounds = child->stageBounds();
        if (bounds.overlaps(window)) sightings.push_back({child.get(), bounds.intersected(window)});
        // Entered even if its own bounds miss the window, since children may reach beyond a group
        // that does not clip.
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            gather(*inner, window, sightings);
        }
    }
}

std::vector<Phone::Sighting> Phone::inView() const {
    std::vector<Sighting> sightings;
    gather(stage().root(), stage().screen().area(), sightings);
    return sightings;
}

void Phone::failToFind(std::string_view what) const {
    std::string message = std::string(what) + " is not in view. The page \"" +
                          platform_->scenes.currentPage() + "\" shows:";
    for (const std::string& text : texts()) message += " \"" + text + '"';
    for (const Image* image : findAll<Image>()) message += ' ' + image->file();
    throw std::runtime_error(message);
}

bool Phone::paint() {
    if (!stage().needsPaint()) return false;
    graphics_->record(stage().screen().size, true,
                      [this](Canvas& canvas) { stage().paint(canvas); });
    return true;
}

Color Phone::colorAt(Point at) const {
    const auto screen = stage().snapshot();
    // Only the one spot is encoded, which is far quicker.
    const auto spot = graphics_->record({1, 1}, true, [&](Canvas& canvas) {
        const auto [width, height] = screen->size();
        canvas.place({}, 1);
        // For a spot at (12.7, 30.2) the screen is drawn at (-12, -30), which brings that spot to
        // the origin.
        canvas.drawPicture(*screen, {0, 0, width, height},
                           {-std::floor(at.x), -std::floor(at.y), width, height});
    });
    const QImage image = QImage::fromData(QByteArray::fromStdString(graphics_->encodePng(*spot)));
    const QColor color = image.pixelColor(image.rect().center());
    return {color.redF(), color.greenF(), color.blueF()};
}

bool Phone::comesToShow(Color color, Point at) {
    // The color is read only in rounds that had something to paint, so the awaited change must
    // still be unpainted at the call.
    return eventually([&] { return paint() && looksLike(colorAt(at), color); });
}

void Phone::screenshot(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    // Flushed before the check, since a write that fails only as the file closes would go
    // unnoticed.
    out << graphics_->encodePng(*stage().snapshot()) << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

bool looksLike(Color one, Color other) {
    // The channel that differs most decides, alpha included: 1 and 254/255 match, 1 and 252/255 do
    // not.
    constexpr double kRounding = 2.0 / 255;
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                     std::abs(one.b - other.b), std::abs(one.a - other.a)}) <= kRounding;
}

}  // namespace drawpulse
