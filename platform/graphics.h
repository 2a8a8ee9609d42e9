#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

// What the display tree needs of a graphics library. No value, however odd, may crash or hang it.

namespace drawpulse {

constexpr const char* kSystemFont = "fonts/System.ttf";
constexpr const char* kSystemBoldFont = "fonts/SystemBold.ttf";

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// A font file of the resource folder. Any other name stands for the system font.
    std::string font = kSystemFont;
    double size = 16;
    /// The width to which lines are wrapped. Without one only line breaks begin a new line.
    std::optional<double> width;
    TextAlign align = TextAlign::Left;
};

/// A text broken into lines. A text whose lines are not wrapped may be shaped only once its width
/// is asked for, or it is drawn, since its height follows from its line breaks alone.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    /// An empty text is one line high. A wrapped text is as wide as its style says.
    virtual Size size() const = 0;
    /// The same as the height of `size`, and often far quicker to know.
    virtual double height() const = 0;
};

/// Pixels: a decoded image file, or a recording.
class Picture {
public:
    virtual ~Picture() = default;
    /// In content units, so the same for the "@2x" and "@3x" variants of an image.
    virtual Size size() const = 0;
};

/// An outline, centred on the edge that it follows.
struct Stroke {
    Color color = kTransparent;
    double width = 0;
};

/// Runs from the top edge to the bottom edge.
struct Gradient {
    Color top;
    Color bottom;

    bool operator==(const Gradient&) const = default;
};

/// A surface to paint on, in content units.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Sets the transform and the opacity of the calls that follow.
    virtual void place(const Transform& transform, double opacity) = 0;
    /// Confines painting to `area` as well, until the matching `popClip`.
    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;

    virtual void drawShape(const Rect& area, double cornerRadius, Color fill, Stroke stroke) = 0;
    virtual void drawGradient(const Rect& area, double cornerRadius, const Gradient& fill) = 0;
    virtual void drawLine(Point from, Point to, Stroke stroke) = 0;
    virtual void drawText(const TextLayout& text, Point topLeft, Color color) = 0;
    /// Stretches the part `source` of the picture over `target`. A recording drawn upright at its
    /// own size lands on whole pixels, which makes it a plain copy.
    virtual void drawPicture(const Picture& picture, const Rect& source, const Rect& target) = 0;
    /// In a recording, keeps of what lies in `area` only as much as `mask` is light and opaque.
    virtual void applyMask(const Picture& mask, const Rect& area) = 0;
    /// The transform that draws straight what a recording, put with its top left corner at
    /// `corner` under the current transform, shows: moved by less than a pixel, onto the whole
    /// pixels where the recording lands. None where the recording would be turned, scaled or
    /// faded, and so look otherwise.
    virtual std::optional<Transform> placeOfRecording(Point corner) const = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Bytes that are not UTF-8 show as replacement characters. An absurdly long text is cut.
    virtual std::shared_ptr<const TextLayout> layOut(std::string_view text,
                                                     const TextStyle& style) = 0;

    /// An image of the resource folder in the variant that suits the display, decoded once.
    /// Null when there is none, or when `name` would leave the folder.
    virtual std::shared_ptr<const Picture> resource(const std::string& name) = 0;
    /// Any other image file, read afresh. Null when it is no image, or an absurdly large one.
    virtual std::shared_ptr<const Picture> load(const std::filesystem::path& file) = 0;
    /// The bytes that the decoded images of the resource folder take up.
    virtual std::size_t textureMemoryUsed() const = 0;

    /// Keeps what `paint` draws from (0, 0) to `size`, at the display's density. `opaque` promises
    /// that all of it gets covered. Null when the size is empty or too large to keep.
    virtual std::shared_ptr<const Picture> record(Size size, bool opaque,
                                                  const std::function<void(Canvas&)>& paint) = 0;
    virtual std::string encodePng(const Picture& picture) = 0;
};

}  // namespace drawpulse
