/*
 * Paints a landscape by appending SVG elements to a text, so what is called later covers what came
 * before. The painting methods break a scene down into rectangles, ellipses, polygons and path
 * figures, filled with plain colours or with paints that gradient and haze define in a second
 * text, and return the object for chaining. Random details come from one generator, so adding,
 * dropping or reordering a random call changes the details painted after it.
 */
#include "tools/artwork/landscape.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace drawpulse {
namespace {

// The figures stand on the origin with y growing downwards, so their tops are near -100. The trunk
// runs on to 9, below the foot, and so stays rooted where the ground slopes.
constexpr std::string_view kPine =
    "M0-100L10-72H5L17-46H9L24-16H3V9H-3V-16H-24L-9-46H-17L-5-72H-10Z";
// Two sails end at -16 and the hull starts at -12; the gap keeps them apart although they share
// one colour.
constexpr std::string_view kBoat =
    "M-1-100V-16H-42Q-28-62-1-100ZM3-88Q30-52 34-16H3ZM-46-12H44L32 0H-36Z";
constexpr std::string_view kCactus =
    "M-7 5V-32Q-30-32-30-52V-66Q-24-76-18-66V-52Q-18-44-7-44V-93Q0-106 7-93V-56Q17-56 17-64V-78"
    "Q23-88 29-78V-64Q29-44 7-44V5Z";

}  // namespace

// Seeded by the size: every build paints the same pictures, and no two sizes share their details.
Landscape::Landscape(int width, int height)
    : width_(width), height_(height), generator_(width + height * height) {}

// The last colour first fills the whole picture, so ground that no later shape covers continues
// the sky without a seam. Needs at least one colour.
Landscape& Landscape::sky(double horizon, Colors colors) {
    rectangle(0, 0, 100, 100, *std::rbegin(colors));
    rectangle(0, 0, 100, horizon, gradient(colors));
    return *this;
}

// Stars fade towards the lower limit: with lowest at 70, one at y 35 has opacity 0.5. The random
// values are drawn in separate statements because C++ does not fix the order in which arguments
// are evaluated.
Landscape& Landscape::stars(double lowest) {
    constexpr int kStars = 220;
    for (int star = 0; star < kStars; ++star) {
        const double x = random(0, 100);
        const double y = random(0, lowest);
        const double radius = random(0.05, 0.22);
        ellipse(x, y, radius, radius, "#fff", 1 - y / lowest);
    }
    return *this;
}

// The glow goes first so that the disc covers its middle. At the edge of the disc, a quarter of
// the way out, it still has about 0.82 * 0.7 = 0.58 opacity.
Landscape& Landscape::sun(double x, double y, double radius, std::string_view color) {
    const double glow = radius * 4;
    ellipse(x, y, glow, glow, haze(color), 0.7);
    ellipse(x, y, radius, radius, color);
    return *this;
}

Landscape& Landscape::clouds(double highest, double lowest, std::string_view color) {
    constexpr int kWisps = 22;
    // One paint serves every wisp, since an SVG gradient stretches to the bounds of the shape it
    // fills.
    const std::string paint = haze(color);
    for (int wisp = 0; wisp < kWisps; ++wisp) {
        const double x = random(0, 100);
        const double y = random(highest, lowest);
        const double thickness = random(1.5, 4.5);
        ellipse(x, y, thickness * 9, thickness, paint, 0.7);
    }
    return *this;
}

// Hangs a row of tall, faint ellipses along the hem, close enough to overlap into a curtain.
Landscape& Landscape::aurora(const Ridge& hem, std::string_view color) {
    const std::string paint = haze(color);
    const std::vector<double> levels = outline(hem);
    const double step = 100.0 / static_cast<double>(levels.size() - 1);
    double x = 0;
    for (const double level : levels) {
        const double reach = random(9, 22);
        // Three tenths of the reach hang below the hem: level 50 and reach 10 give a centre of 43
        // and a ray from 33 to 53.
        ellipse(x, level - reach * 0.7, 2.2, reach, paint, 0.3);
        x += step;
    }
    return *this;
}

Landscape& Landscape::ridge(const Ridge& ridge, Colors colors) {
    const std::string paint = gradient(colors);
    const std::vector<double> levels = outline(ridge);
    const double step = 100.0 / static_cast<double>(levels.size() - 1);
    // The polygon starts in the bottom left corner, follows the crest and ends in the bottom
    // right. Levels above 100 are allowed and take the crest out of the picture.
    shapes_ << "<polygon fill='" << paint << "' points='0," << height_;
    double x = 0;
    for (const double level : levels) {
        shapes_ << ' ' << atX(x) << ',' << atY(level);
        x += step;
    }
    shapes_ << ' ' << width_ << ',' << height_ << "'/>";

    for (int pine = 0; pine < ridge.pines; ++pine) {
        const double place = random(0, 100);
        // Picks the outline point nearest to the pine: with 257 points the step is 0.390625, so
        // place 50 gives index 128. The foot sinks a fifth of the pine height below the crest, and
        // the crest's own colour lets the tree merge with the ridge.
        figure(kPine, place, levels[std::lround(place / step)] + ridge.pineHeight / 5,
               ridge.pineHeight * random(0.6, 1.2), *colors.begin());
    }
    return *this;
}

Landscape& Landscape::skyline(double ground, double tallest, std::string_view walls,
                              std::string_view lights) {
    constexpr double kWindowStep = 1.1;
    constexpr double kStorey = 2;
    constexpr double kLitShare = 0.4;
    for (double left = 0; left < 100;) {
        // The cast cuts off the fraction, which leaves 3 to 6 windows.
        const int windows = static_cast<int>(random(3, 7));
        const int storeys = static_cast<int>(tallest * random(0.3, 1) / kStorey);
        // Leaves half a step of wall on both sides: 4 windows make the house 4.95 wide, with glass
        // from 0.55 to 4.4.
        const double width = (windows + 0.5) * kWindowStep;
        const double roof = ground - storeys * kStorey;
        // The walls reach down to the bottom of the picture, so whatever lies in front of the
        // ground line has to be painted afterwards.
        rectangle(left, roof, width, 100 - roof, walls);
        for (int storey = 0; storey < storeys; ++storey) {
            for (int window = 0; window < windows; ++window) {
                if (random(0, 1) > kLitShare) continue;
                rectangle(left + (window + 0.5) * kWindowStep, roof + (storey + 0.5) * kStorey,
                          kWindowStep / 2, kStorey / 2, lights, random(0.4, 1));
            }
        }
        // Houses overlap slightly or leave a small gap. The narrowest is 3.85 wide, so left always
        // grows and the loop ends.
        left += width + random(-0.3, 1);
    }
    return *this;
}

Landscape& Landscape::water(double horizon, Colors colors) {
    constexpr int kRipples = 150;
    rectangle(0, horizon, 100, 100 - horizon, gradient(colors));
    const std::string glint = haze(*colors.begin());
    const std::string foam = haze("#fff");
    for (int ripple = 0; ripple < kRipples; ++ripple) {
        // Squaring crowds the ripples towards the horizon, where they are also shorter, which
        // gives depth. A random 0.5 becomes 0.25: with the horizon at 60 that is y 70 and length
        // 7.5.
        const double nearness = std::pow(random(0.1, 1), 2);
        const double y = std::lerp(horizon, 100.0, nearness);
        const double length = std::lerp(4.0, 18.0, nearness);
        ellipse(random(0, 100), y, length, length / 35, glint, 0.6);
        ellipse(random(0, 100), y, length, length / 45, foam, 0.18);
    }
    return *this;
}

// Lays a path of light on the water, so it belongs after water, with the same horizon and the x of
// its light. Towards the viewer it widens and fades to 0.2 opacity.
Landscape& Landscape::glitter(double x, double horizon, std::string_view color) {
    constexpr int kGlints = 110;
    const std::string paint = haze(color);
    for (int glint = 0; glint < kGlints; ++glint) {
        const double nearness = std::pow(random(0.1, 1), 2);
        const double spread = std::lerp(2.0, 9.0, nearness);
        ellipse(x + random(-spread, spread), std::lerp(horizon, 100.0, nearness), spread + 3, 0.4,
                paint, 1 - nearness * 0.8);
    }
    return *this;
}

Landscape& Landscape::boat(double x, double y, double height, std::string_view color) {
    // A flat shadow on the waterline, painted before the hull that covers its middle.
    ellipse(x, y, height * 0.7, height * 0.07, haze("#000"), 0.5);
    figure(kBoat, x, y, height, color);
    return *this;
}

Landscape& Landscape::cactus(double x, double y, double height, std::string_view color) {
    figure(kCactus, x, y, height, color);
    return *this;
}

Landscape& Landscape::flowers(double highest, Colors colors) {
    constexpr int kFlowersPerColor = 160;
    for (const std::string_view color : colors) {
        for (int flower = 0; flower < kFlowersPerColor; ++flower) {
            // Without a lower limit the flowers start right at the highest line, small and dense,
            // and grow larger and sparser towards the viewer.
            const double nearness = std::pow(random(0, 1), 2);
            const double radius = std::lerp(0.15, 0.9, nearness);
            ellipse(random(0, 100), std::lerp(highest, 100.0, nearness), radius, radius * 0.75,
                    color);
        }
    }
    return *this;
}

// Returns a complete document and changes nothing, so painting may go on afterwards.
std::string Landscape::svg() const {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << width_ << ' ' << height_
        << "'><defs>" << paints_.str() << "</defs>" << shapes_.str() << "</svg>";
    return svg.str();
}

double Landscape::random(double low, double high) {
    return std::uniform_real_distribution(low, high)(generator_);
}

std::string Landscape::gradient(Colors colors) {
    // Shares its counter with haze, which keeps the ids unique within a picture.
    const std::string id = "paint" + std::to_string(++paintCount_);
    // Three colours stand at 0, 0.5 and 1. The lower limit of 1 avoids a division by zero for a
    // single colour.
    const double step = 1 / std::max(1.0, static_cast<double>(colors.size()) - 1);
    paints_ << "<linearGradient id='" << id << "' x2='0' y2='1'>";
    double offset = 0;
    for (const std::string_view color : colors) {
        paints_ << "<stop offset='" << offset << "' stop-color='" << color << "'/>";
        offset += step;
    }
    paints_ << "</linearGradient>";
    return "url(#" + id + ")";
}

std::string Landscape::haze(std::string_view color) {
    constexpr int kSteps = 8;
    const std::string id = "paint" + std::to_string(++paintCount_);
    paints_ << "<radialGradient id='" << id << "' cx='.5' cy='.5' r='.5'>";
    for (int step = 0; step <= kSteps; ++step) {
        const double offset = static_cast<double>(step) / kSteps;
        paints_ << "<stop offset='" << offset << "' stop-color='" << color << "' stop-opacity='"
                << std::pow(1 - offset * offset, 3) << "'/>";
    }
    paints_ << "</radialGradient>";
    return "url(#" + id + ")";
}

// Halves every step again and again: crags push each new point aside, smooth ground puts it on
// the curve through its four neighbours.
std::vector<double> Landscape::outline(const Ridge& ridge) {
    constexpr std::size_t kLeastPoints = 200;
    constexpr double kFinerCrags = 0.55;
    std::vector<double> levels = ridge.levels;
    double crag = ridge.roughness;
    // A pass turns n points into 2n - 1, so 5 levels grow to 257. It needs at least two levels,
    // because new points arise only between neighbours.
    while (levels.size() < kLeastPoints) {
        std::vector<double> finer{levels.front()};
        for (std::size_t right = 1; right < levels.size(); ++right) {
            const double middle = (levels[right - 1] + levels[right]) / 2;
            // At either end the missing neighbour is replaced by the end point itself; the test
            // also keeps the unsigned index from wrapping below zero.
            const double before = levels[right < 2 ? 0 : right - 2];
            const double after = levels[std::min(right + 1, levels.size() - 1)];
            // For the levels 20, 40, 40, 20 the middle is 40 and the outer mean 20, so the new
            // point moves by 2.5 to 42.5.
            const double bulge = (middle - (before + after) / 2) / 8;
            finer.push_back(middle + (crag > 0 ? random(-crag, crag) : bulge));
            // The old points stay, so the ridge still passes through every level it was given.
            finer.push_back(levels[right]);
        }
        levels = std::move(finer);
        // Shrinks the shift along with the spacing: roughness 4 gives 4, then 2.2, then 1.21.
        crag *= kFinerCrags;
    }
    return levels;
}

void Landscape::rectangle(double x, double y, double width, double height, std::string_view paint,
                          double opacity) {
    shapes_ << "<rect x='" << atX(x) << "' y='" << atY(y) << "' width='" << atX(width)
            << "' height='" << atY(height) << "' fill='" << paint << "' opacity='" << opacity
            << "'/>";
}

void Landscape::ellipse(double x, double y, double radiusX, double radiusY, std::string_view paint,
                        double opacity) {
    // Both radii are measured in the height, so equal radii give a true circle whatever the shape
    // of the picture.
    shapes_ << "<ellipse cx='" << atX(x) << "' cy='" << atY(y) << "' rx='" << atY(radiusX)
            << "' ry='" << atY(radiusY) << "' fill='" << paint << "' opacity='" << opacity << "'/>";
}

void Landscape::figure(std::string_view path, double x, double y, double height,
                       std::string_view paint) {
    // The path is scaled before it is moved, which keeps its foot exactly on the point. Height 12
    // in a picture 800 high gives a scale of 0.96.
    shapes_ << "<path transform='translate(" << atX(x) << ' ' << atY(y) << ") scale("
            << atY(height) / 100 << ")' d='" << path << "' fill='" << paint << "'/>";
}

}  // namespace drawpulse
