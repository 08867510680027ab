#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace vindral {

/// A two-dimensional array of samples, top row first, with no gaps between rows.
template <class Sample>
class Plane {
public:
    Plane() = default;
    /// A negative width or height counts as 0.
    Plane(int width, int height, Sample fill = {})
        : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_samples(indexOf(0, m_height), fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_samples.empty(); }
    bool contains(int x, int y) const { return 0 <= x && x < m_width && 0 <= y && y < m_height; }

    Sample& at(int x, int y) { return m_samples[indexOf(x, y)]; }
    const Sample& at(int x, int y) const { return m_samples[indexOf(x, y)]; }
    /// The sample at (x, y), or a zero sample outside the plane.
    Sample atOrZero(int x, int y) const { return contains(x, y) ? at(x, y) : Sample{}; }

    std::span<Sample> row(int y) { return samples().subspan(indexOf(0, y), indexOf(m_width, 0)); }
    std::span<const Sample> row(int y) const { return samples().subspan(indexOf(0, y), indexOf(m_width, 0)); }
    std::span<Sample> samples() { return m_samples; }
    std::span<const Sample> samples() const { return m_samples; }

    bool operator==(const Plane&) const = default;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Sample> m_samples;
};

}  // namespace vindral
