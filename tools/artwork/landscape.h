#pragma once

#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace drawpulse {

/// The outline of a range of mountains, hills or dunes.
struct Ridge {
    std::vector<double> levels;  ///< Its y at even steps from the left edge to the right.
    double roughness = 0;        ///< 0 rolls smoothly through the levels; 5 is craggy.
    int pines = 0;               ///< How many trees stand on it.
    double pineHeight = 5;
};

/// A picture painted back to front as SVG; x is in percent of its width, y and sizes of its height.
class Landscape {
public:
    /// SVG colours, spread evenly from the top of a shape to its bottom.
    using Colors = std::initializer_list<std::string_view>;

    Landscape(int width, int height);

    Landscape& sky(double horizon, Colors colors);
    Landscape& stars(double lowest);
    Landscape& sun(double x, double y, double radius, std::string_view color);
    Landscape& clouds(double highest, double lowest, std::string_view color);
    Landscape& aurora(const Ridge& hem, std::string_view color);
    Landscape& ridge(const Ridge& ridge, Colors colors);
    Landscape& skyline(double ground, double tallest, std::string_view walls,
                       std::string_view lights);
    Landscape& water(double horizon, Colors colors);
    Landscape& glitter(double x, double horizon, std::string_view color);
    Landscape& boat(double x, double y, double height, std::string_view color);
    Landscape& cactus(double x, double y, double height, std::string_view color);
    Landscape& flowers(double highest, Colors colors);

    std::string svg() const;

private:
    double atX(double percent) const { return percent * width_ / 100; }
    double atY(double percent) const { return percent * height_ / 100; }
    double random(double low, double high);

    /// Defines a vertical gradient and returns the paint that refers to it.
    std::string gradient(Colors colors);
    /// Defines a paint that fades from `color` in the middle to nothing at the edge.
    std::string haze(std::string_view color);
    /// The ridge's y at many even steps across the picture.
    std::vector<double> outline(const Ridge& ridge);

    void rectangle(double x, double y, double width, double height, std::string_view paint,
                   double opacity = 1);
    void ellipse(double x, double y, double radiusX, double radiusY, std::string_view paint,
                 double opacity = 1);
    /// Draws `path`, a figure 100 high standing on its origin, with its foot at `x`, `y`.
    void figure(std::string_view path, double x, double y, double height, std::string_view paint);

    int width_;
    int height_;
    std::mt19937 generator_;
    int paintCount_ = 0;
    std::ostringstream paints_;
    std::ostringstream shapes_;
};

}  // namespace drawpulse
