#pragma once
// Whether each label of a report chart can be matched to its wedge: read
// from what a recording PDF layer received, the colour a label carries must
// be the colour the chart's picture shows halfway along the wedge whose
// share the label states. Only the layer's calls and pixels are looked at.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/recording_pdf_layer.h"

namespace ovix::test {

struct ChartLabel {
    std::string text;
    double percent = 0;  // the share the label states
    std::array<int, 3> rgb{-1, -1, -1};
};

// The labels of each chart, in the order the charts were added.
inline std::vector<std::vector<ChartLabel>> chartLabels(const std::vector<std::string>& calls) {
    static const std::regex label(R"re(^AddLblChart\(\d+, "([\s\S]*)", (\d+), \d+\)$)re");
    static const std::regex colour(R"re(^AddLblColourChart\(\d+, (\d+), \d+, rgb\((\d+), (\d+), (\d+)\)\)$)re");
    static const std::regex percent(R"re(([0-9]+(\.[0-9]+)?)%)re");
    std::vector<std::vector<ChartLabel>> charts;
    std::smatch m;
    for (const std::string& c : calls) {
        if (c.starts_with("InitChart(")) charts.emplace_back();
        if (charts.empty()) continue;
        std::vector<ChartLabel>& labels = charts.back();
        if (std::regex_match(c, m, label)) {
            labels.resize(std::max(labels.size(), std::stoul(m[2])));
            ChartLabel& l = labels[std::stoul(m[2]) - 1];
            l.text = m[1];
            for (auto it = std::sregex_iterator(l.text.begin(), l.text.end(), percent); it != std::sregex_iterator();
                 ++it)
                l.percent = std::stod((*it)[1]);
        } else if (std::regex_match(c, m, colour)) {
            labels.resize(std::max(labels.size(), std::stoul(m[1])));
            labels[std::stoul(m[1]) - 1].rgb = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
        }
    }
    return charts;
}

// Each label carries a colour, and each label whose wedge is wide enough to
// be sampled carries the colour found halfway along that wedge, half a
// radius out from the centre of the report picture (3372 x 2772 twips, a
// radius of 1080 twips: 72 pixels). The wedges follow one another counter-
// clockwise from 3 o'clock in label order.
inline void expectLabelsMatchTheirWedges(const std::vector<std::string>& calls,
                                         const std::vector<RecordedChart>& pictures) {
    const std::vector<std::vector<ChartLabel>> charts = chartLabels(calls);
    ASSERT_EQ(charts.size(), pictures.size());
    int matched = 0;
    for (std::size_t c = 0; c < charts.size(); ++c) {
        const RecordedChart& picture = pictures[c];
        double start = 0;
        for (const ChartLabel& l : charts[c]) {
            SCOPED_TRACE("chart " + std::to_string(c + 1) + ", " + l.text);
            EXPECT_NE(l.rgb[0], -1) << "the label carries a colour";
            const double sweep = l.percent * 3.6;
            const double middle = (start + sweep / 2) * std::numbers::pi / 180;
            start += sweep;
            if (sweep < 15) continue;  // too thin to sample without its outline
            const int x = static_cast<int>(std::lround(112.4 + 36 * std::cos(middle)));
            const int y = static_cast<int>(std::lround(92.4 - 36 * std::sin(middle)));
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
            ASSERT_LT(i + 2, picture.pixels.size());
            const std::array<int, 3> shown{picture.pixels[i + 2], picture.pixels[i + 1], picture.pixels[i]};
            EXPECT_EQ(l.rgb, shown);
            ++matched;
        }
    }
    EXPECT_GT(matched, 0) << "no wedge was wide enough to be matched";
}

}  // namespace ovix::test
